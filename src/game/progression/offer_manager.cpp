/*
 * Turns the offer table into shop packs, kept in table order. Url supplies the remote location,
 * and ParseRows builds one pack per row that has an offer id, filling unreadable cells with
 * defaults instead of rejecting the row.
 */
#include "game/progression/offer_manager.h"

#include "engine/core/text_format.h"
#include "game/config/firebase_config.h"

#include <algorithm>

namespace Cadenzo {

std::string OfferManager::Url() const {
    const FirebaseConfig* config = FirebaseConfig::Instance();
    return config ? config->Data().OfferConfigUrl : std::string();
}

std::vector<OfferData> OfferManager::ParseRows(const GameKit::KeyedTable& table) {
    std::vector<OfferData> packs;
    for (const auto& line : table.Rows()) {
        if (line["offerid"].empty()) continue;
        OfferData pack;
        pack.OfferId = std::string(line["offerid"]);
        pack.OfferIcon = std::string(line["offericon"]);
        // An unreadable price type falls back to an in-app purchase, an unreadable amount to 1 and
        // an unreadable dollar price to 0.
        pack.PriceType = Engine::TryParseEnum<GameItemType>(line["pricetype"], true).value_or(GameItemType::IAP);
        pack.PriceAmount = GameKit::KeyedTable::ParseInt(line["priceamount"]).value_or(1);
        pack.ProductId = std::string(line["productid"]);
        pack.ProductPrice = Engine::TryParseFloat(line["productprice"]).value_or(0.0f);
        const auto types = GameKit::KeyedTable::SplitList(line["rewardtype"], ";,|");
        const auto amounts = GameKit::KeyedTable::SplitList(line["rewardamount"], ";,|");
        for (std::size_t i = 0; i < std::min(types.size(), amounts.size()); ++i) {
            const auto amount = GameKit::KeyedTable::ParseInt(amounts[i]);
            // Skips the pair without a warning; the shared index keeps later types and amounts
            // matched. Types "COIN;SKIPIT" with amounts "0;3" give only 3 skip-it items, and a
            // pack left with no rewards is still listed.
            if (!amount || *amount <= 0) continue;
            RewardData reward;
            reward.ItemType = Engine::TryParseEnum<GameItemType>(types[i], true).value_or(GameItemType::COIN);
            reward.Amount = *amount;
            pack.Rewards.push_back(std::move(reward));
        }
        packs.push_back(std::move(pack));
    }
    return packs;
}

}  // namespace Cadenzo
