/*
 * Stamps new inventory items, changes their counts and reads both kinds of payload. The longer
 * constructors delegate to the two-argument one, so an item holds a count of 1 and the current
 * time before its payload or quantity is set. Both payload readers accept nothing but a JSON
 * object.
 */
#include "kit/inventory/inventory_item.h"

#include "engine/core/clock.h"

#include <limits>

namespace GameKit {

namespace {

Engine::JsonReadResult ExpectObject(const Engine::Json& json) {
    if (json.IsObject()) return {};
    return {{}, "expected an object, got " + std::string(json.TypeName())};
}

}  // namespace

// The JSON is not looked at here: the result holds an empty object until its ReadJson is run.
std::shared_ptr<IData> IData::MakeForJson(const Engine::Json&) { return std::make_shared<UnknownData>(); }

Engine::JsonReadResult EmptyData::ReadJson(const Engine::Json& json, const Engine::JsonReadPolicy&) {
    return ExpectObject(json);
}

Engine::JsonReadResult UnknownData::ReadJson(const Engine::Json& json, const Engine::JsonReadPolicy&) {
    auto result = ExpectObject(json);
    // A rejected value leaves the raw JSON already held untouched.
    if (result) value = json;
    return result;
}

InventoryItem::InventoryItem(std::string itemId, std::string type)
    : id(std::move(itemId)), itemType(std::move(type)), amount(1), updatedAt(CurrentBinaryTime()) {}

InventoryItem::InventoryItem(std::string itemId, std::string type, std::shared_ptr<IData> payload)
    : InventoryItem(std::move(itemId), std::move(type)) {
    data = std::move(payload);
}

InventoryItem::InventoryItem(std::string itemId, std::string type, std::int32_t quantity)
    : InventoryItem(std::move(itemId), std::move(type)) {
    amount = quantity;
}

std::shared_ptr<IData> InventoryItem::EmptyData() { return std::make_shared<GameKit::EmptyData>(); }

// Ticks up to the year 9999 stay near 3.16e18, below bit 62 (about 4.61e18), so the OR leaves the
// time bits intact.
std::int64_t InventoryItem::CurrentBinaryTime() { return Engine::Clock::UtcNow().Ticks() | (std::int64_t(1) << 62); }

void InventoryItem::AddAmount(std::int32_t value) {
    // Summed in 64 bits because 32 could overflow: 2147483647 + 1 gives 2147483648, which the
    // clamp brings back to 2147483647.
    const std::int64_t sum = std::int64_t(amount) + value;
    amount = std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
    updatedAt = CurrentBinaryTime();
}

}  // namespace GameKit
