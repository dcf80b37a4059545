/*
 * Declares the service that holds the shop's packs: the base class loads the table, Parse stores
 * the result, and readers reach it through Instance and ShopItems.
 */
#pragma once

#include "game/progression/offer_data.h"
#include "game/progression/remote_table_service.h"

#include <vector>

namespace Cadenzo {

/// Start-up service that reads the offer table into the shop's packs; no location means no packs.
class OfferManager final : public RemoteTableService {
public:
    // Null while no service is live, so callers check it first.
    static OfferManager* Instance() { return _instance.Get(); }
    const std::vector<OfferData>& ShopItems() const { return _shopItems; }

    static std::vector<OfferData> ParseRows(const GameKit::KeyedTable& table);

protected:
    void Awake() override { _instance = Engine::Handle<OfferManager>(this); }
    void BeforeLoad() override { _instance = Engine::Handle<OfferManager>(this); }
    std::string Url() const override;
    bool GMData::* DebugSwitch() const override { return &GMData::isUseOfferDebug; }
    GameKit::HeaderKeyStyle KeyStyle() const override { return GameKit::HeaderKeyStyle::NoBlanks; }
    // Replaces the whole list, so references to single packs do not survive another load.
    void Parse(const GameKit::KeyedTable& table) override { _shopItems = ParseRows(table); }

private:
    static inline Engine::Handle<OfferManager> _instance;
    std::vector<OfferData> _shopItems;
};

}  // namespace Cadenzo
