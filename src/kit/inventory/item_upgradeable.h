#pragma once

#include <memory>
#include <string>
#include <vector>

namespace GameKit {

// Contracts for items that grow by level. Nothing in the kit implements them; they carry no behaviour.

class IStats {
public:
    virtual ~IStats() = default;
};

class IProviderUnlock {
public:
    virtual ~IProviderUnlock() = default;
};

class IDetailUpgrade {
public:
    virtual ~IDetailUpgrade() = default;
    virtual std::vector<std::shared_ptr<IProviderUnlock>> Providers() const = 0;
};

class IItemInfo {
public:
    virtual ~IItemInfo() = default;
    virtual std::string Name() const = 0;
    virtual std::string Decription() const = 0;
    /// Resource path of the icon.
    virtual std::string Icon() const = 0;
};

class IItemByLevel {
public:
    virtual ~IItemByLevel() = default;
    virtual int Level() const = 0;
    virtual std::shared_ptr<IItemInfo> ItemInfo() const = 0;
    virtual std::shared_ptr<IStats> Stats() const = 0;
    virtual std::shared_ptr<IDetailUpgrade> DetailUpgrade() const = 0;
};

class IItemUpgradeable {
public:
    virtual ~IItemUpgradeable() = default;
    virtual std::string ItemId() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Decription() const = 0;
    /// Resource path of the icon.
    virtual std::string Icon() const = 0;
    virtual std::vector<std::shared_ptr<IItemByLevel>> ItemLevelStats() const = 0;
};

}  // namespace GameKit
