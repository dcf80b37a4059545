#pragma once

#include "engine/core/log.h"
#include "engine/core/stable_list.h"
#include "engine/core/string_util.h"
#include "game/ads/rewarded_video.h"
#include "game/catalogue/player_profile_access.h"
#include "game/catalogue/skin_type.h"
#include "game/player/save_hold.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Cadenzo {

/// The rules shared by the skin and the avatar collections: lookups, the collection list, ownership and purchase.
/// `Traits` names the profile records and the texts of one kind. Rows replaced by Initialize stay alive, so a
/// reference to a row stays good.
template <class Row, class Traits>
class ItemCollection {
public:
    using RowList = std::vector<const Row*>;

    /// The first row whose id equals `id` without case; null when none.
    const Row* Get(std::string_view id) const {
        for (const Row& row : _rows)
            if (Engine::EqualsIgnoreCase(row.itemID, id)) return &row;
        return nullptr;
    }
    const Row* GetDefault() const {
        for (const Row& row : _rows)
            if (row.Type() == SkinType::NC_DEFAULT) return &row;
        return nullptr;
    }
    const Engine::StableList<Row>& GetAll() const { return _rows; }

    /// Default rows first (the later one in front), then the commercial rows in table order. Built once.
    const RowList& GetAllCommercial() {
        if (!_commercial) {
            _commercial.emplace();
            for (const Row& row : _rows) {
                if (row.Type() == SkinType::NC_DEFAULT) _commercial->insert(_commercial->begin(), &row);
                if (row.Type() == SkinType::COMMERCIAL) _commercial->push_back(&row);
            }
        }
        return *_commercial;
    }
    /// Owned rows, non-commercial first and defaults last; rebuilt only while empty.
    const RowList& GetAllUnlocked() {
        if (_unlocked.empty()) {
            for (const Row& row : _rows)
                if (IsUnlocked(row)) _unlocked.push_back(&row);
            std::stable_sort(_unlocked.begin(), _unlocked.end(),
                             [](const Row* a, const Row* b) { return int(a->Type()) > int(b->Type()); });
        }
        return _unlocked;
    }

    /// Default and non-commercial items, and free ones, are everyone's; others need the profile's record.
    bool IsUnlocked(const Row& row) const {
        if (row.Type() == SkinType::NC_DEFAULT || row.Type() == SkinType::NON_COMMERCIAL) return true;
        if (row.unlockType == UnlockType::FREE) return true;
        const IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
        return profile && Traits::IsRecordUnlocked(*profile, row.itemID);
    }

    /// Buys with coins, or counts one rewarded video toward the item. An item the player owns already, by its
    /// type or by a record, answers true at once and costs nothing. `onSuccess(true)` after a video means the
    /// video counted; a failed video calls nothing.
    void Buy(const std::string& id, std::function<void(bool)> onSuccess) {
        const Row* row = Get(id);
        IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
        if (!row || !profile) return onSuccess(false);
        if (IsUnlocked(*row)) return onSuccess(true);
        const std::string itemId = row->itemID;
        const int price = row->unlockValue;
        switch (row->unlockType) {
            case UnlockType::FREE:
                return onSuccess(true);
            case UnlockType::COIN: {
                bool bought = false;
                {
                    // The coins and the item reach the disk in one write.
                    const SaveHold hold(profile);
                    bought = profile->TrySpendGold(price);
                    if (bought) Traits::Unlock(*profile, itemId);
                }
                return onSuccess(bought);
            }
            case UnlockType::AD: {
                AdContext context = AdContext::Empty();
                context.Metadata = itemId;
                context.Location = "collection";
                context.Reward = std::string(Traits::Reward);
                RewardedVideo::ShowRewardedAd(
                    std::move(context), [itemId, price, onSuccess = std::move(onSuccess)](RewardedVideoResult result) {
                        IPlayerProfileAccess* owner = PlayerProfileAccess::Get();
                        if (!result.isSuccess || !owner) return;
                        int progress = 0;
                        {
                            // The watched ad and the item it completes reach the disk in one write.
                            const SaveHold hold(owner);
                            progress = Traits::IncrementAd(*owner, itemId);
                            if (progress >= price) Traits::Unlock(*owner, itemId);
                            owner->Save();
                        }
                        Engine::Log::Info(
                            fmt::format("{0}: {1} {2} {3} {4}", Traits::BuyLog, itemId, "True", progress, price));
                        onSuccess(true);
                    });
                return;
            }
        }
    }

    void Initialize(Engine::StableList<Row> rows) {
        _retired.push_back(std::move(_rows));
        _rows = std::move(rows);
    }

private:
    Engine::StableList<Row> _rows;
    std::vector<Engine::StableList<Row>> _retired;
    std::optional<RowList> _commercial;
    RowList _unlocked;
};

}  // namespace Cadenzo
