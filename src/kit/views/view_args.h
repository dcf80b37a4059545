#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace Toolkit::UIView {

/// The data of a push or a screen change: an owned array whose elements the screen tests by type. Element 0 is
/// the screen's argument record or a boxed number, flag or enumeration value.
using ViewData = std::vector<std::any>;

/// A read-only window over the data of one show. It shares the array, so a step may keep it across its waits.
class ViewArgs final {
public:
    ViewArgs() = default;
    explicit ViewArgs(ViewData data) : _data(std::make_shared<const ViewData>(std::move(data))) {}

    std::size_t size() const { return _data ? _data->size() : 0; }
    bool empty() const { return size() == 0; }
    const std::any& operator[](std::size_t index) const { return _data->at(index); }
    auto begin() const { return Span().begin(); }
    auto end() const { return Span().end(); }
    std::span<const std::any> Span() const {
        return _data ? std::span<const std::any>(*_data) : std::span<const std::any>();
    }
    operator std::span<const std::any>() const { return Span(); }

    /// The element at `index` when it holds a `T`, else nullptr.
    template <class T>
    const T* TryGet(std::size_t index) const {
        return index < size() ? std::any_cast<T>(&(*_data)[index]) : nullptr;
    }

private:
    std::shared_ptr<const ViewData> _data;
};

}  // namespace Toolkit::UIView
