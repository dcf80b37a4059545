#pragma once

#include "engine/core/fields.h"
#include "kit/saves/save_json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace GameKit {

/// An item's payload. It writes itself as a JSON object and fills itself in place. A payload met in a file where
/// the item held none is kept as it was written (UnknownData), so loading and saving again loses nothing.
class IData : public SavePayload {
public:
    static std::shared_ptr<IData> MakeForJson(const Engine::Json& json);
};

/// The empty payload: written as {}.
class EmptyData final : public IData {
public:
    Engine::Json WriteJson() const override { return Engine::Json::MakeObject(); }
    Engine::JsonReadResult ReadJson(const Engine::Json& json, const Engine::JsonReadPolicy& policy) override;
};

/// A payload of a type this build does not know, kept as raw JSON.
class UnknownData final : public IData {
public:
    Engine::Json value = Engine::Json::MakeObject();
    Engine::Json WriteJson() const override { return value; }
    Engine::JsonReadResult ReadJson(const Engine::Json& json, const Engine::JsonReadPolicy& policy) override;
};

/// One held item, saved in the file "inventory".
struct InventoryItem {
    std::optional<std::string> id;
    std::optional<std::string> itemType;
    /// The count held; 0 for an empty record.
    std::int32_t amount = 0;
    /// Time of the last change: 100-ns ticks since 0001-01-01 UTC with bit 62 set (marks UTC); 0 for never.
    std::int64_t updatedAt = 0;
    /// Optional payload; absent unless the creator gives one.
    std::shared_ptr<IData> data;

    InventoryItem() = default;
    /// One of the item, stamped now.
    InventoryItem(std::string itemId, std::string type);
    InventoryItem(std::string itemId, std::string type, std::shared_ptr<IData> payload);
    InventoryItem(std::string itemId, std::string type, std::int32_t quantity);

    /// A new empty payload.
    static std::shared_ptr<IData> EmptyData();
    /// Now in the form of `updatedAt`.
    static std::int64_t CurrentBinaryTime();

    /// Adds `value` to the count (saturating at the 32-bit limits) and stamps the time.
    void AddAmount(std::int32_t value);

    static constexpr auto Fields() {
        return Engine::Fields(
            Engine::Field("id", &InventoryItem::id), Engine::Field("itemType", &InventoryItem::itemType),
            Engine::Field("amount", &InventoryItem::amount), Engine::Field("updatedAt", &InventoryItem::updatedAt),
            Engine::Field("data", &InventoryItem::data));
    }
};

}  // namespace GameKit
