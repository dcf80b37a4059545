#pragma once

#include <string>

namespace GameKit {

enum class CollectableType { Consumable = 0, NonConsumable = 1 };

/// Something that can be held in an inventory; its two texts are the item key.
class ICollectable {
public:
    virtual ~ICollectable() = default;
    virtual std::string CollectableID() const = 0;
    virtual std::string CollectionType() const = 0;
};

}  // namespace GameKit
