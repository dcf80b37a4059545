#pragma once

#include <compare>
#include <string>
#include <typeinfo>

namespace GameKit {

/// Base of class-based enumerations: each member is an object with an id and a name. Members of different
/// concrete classes are never equal, even with the same id.
class Enumeration {
public:
    virtual ~Enumeration() = default;

    const std::string& Name() const { return _name; }
    int Id() const { return _id; }

    virtual bool Equals(const Enumeration* other) const {
        return other && typeid(*other) == typeid(*this) && other->_id == _id;
    }
    virtual std::string ToString() const { return _name; }
    /// Orders by id.
    virtual int CompareTo(const Enumeration& other) const { return _id < other._id ? -1 : _id > other._id ? 1 : 0; }

    bool operator==(const Enumeration& other) const { return Equals(&other); }

protected:
    Enumeration(int id, std::string name) : _name(std::move(name)), _id(id) {}
    Enumeration(const Enumeration&) = default;
    Enumeration& operator=(const Enumeration&) = default;

private:
    std::string _name;
    int _id;
};

}  // namespace GameKit
