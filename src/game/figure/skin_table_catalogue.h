#pragma once

#include "game/figure/player_skin_catalogue.h"
#include "game/figure/player_view_templates.h"

#include <functional>

namespace Cadenzo {

/// The skins of a skin table as the theme loader and the figure see them; each skin's view is built from its
/// pictures under "PlayerAssets/<skinAsset>/". `Table` answers GetSkin(id) and GetSkinDefault() with rows (or
/// nullptr) that carry itemID, skinAsset, isSpine and canFlip: the skin table service's own.
template <class Table>
class SkinTableCatalogue final : public IPlayerSkinCatalogue {
public:
    /// The figure shown when the table has no default row.
    static constexpr const char* kFallbackAsset = "Skin_Beat";

    explicit SkinTableCatalogue(std::function<const Table&()> table) : _table(std::move(table)) {}

    std::optional<PlayerSkinLook> GetSkin(std::string_view itemId) const override {
        if (itemId.empty()) return std::nullopt;
        const auto* row = _table().GetSkin(itemId);
        return row ? std::optional(LookOf(*row)) : std::nullopt;
    }
    PlayerSkinLook GetSkinDefault() const override {
        const auto* row = _table().GetSkinDefault();
        return row ? LookOf(*row) : PlayerSkinLook{"", kFallbackAsset, true, true};
    }
    PlayerViewTemplate GetPlayerView(std::string_view itemId, bool fallback) const override {
        if (auto look = GetSkin(itemId)) return MakePlayerViewTemplate(*look);
        return fallback ? MakePlayerViewTemplate(GetSkinDefault()) : PlayerViewTemplate{};
    }

private:
    template <class Row>
    static PlayerSkinLook LookOf(const Row& row) {
        return {row.itemID, row.skinAsset, row.isSpine, row.canFlip};
    }
    std::function<const Table&()> _table;
};

}  // namespace Cadenzo
