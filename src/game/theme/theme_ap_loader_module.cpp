/*
 * Loads a run's skin and theme side by side and serves the theme's pictures by slot and stage.
 * Init lowers the loaded flag, awaits LoadSkin and LoadTheme, raises the flag and then fires the
 * events, so a listener can read pictures from within its handler. The slot map, skin slot and
 * last theme id are static and pass from run to run, while the flag belongs to each module object.
 */
#include "game/theme/theme_ap_loader_module.h"

#include "engine/core/log.h"
#include "engine/core/string_util.h"
#include "game/theme/theme_manager.h"

namespace Cadenzo {

namespace {

const std::vector<ThemeSlotData> kNoSlots;

const ThemeSlotData* FirstOf(const std::vector<ThemeSlotData>& slots, ThemeSlotType type) {
    for (const auto& s : slots)
        if (s.SlotType == type) return &s;
    return nullptr;
}

// Null when the stage has no slots or none of this type, so the caller adds nothing for it. The
// fallback address comes from the embedded theme's entry for the same stage, and stays unset when
// there is none.
std::shared_ptr<ThemeUISlot> BuildSlot(ThemeSlotType type, const std::vector<ThemeSlotData>& theme,
                                       const std::vector<ThemeSlotData>& fallback, bool embed) {
    if (theme.empty()) return nullptr;
    const ThemeSlotData* entry = FirstOf(theme, type);
    if (!entry) return nullptr;
    auto slot = std::make_shared<ThemeUISlot>();
    slot->slot = type;
    slot->spriteUrl = entry->SpriteUrl;
    if (const ThemeSlotData* f = FirstOf(fallback, type)) slot->fallbackSpriteUrl = f->SpriteUrl;
    slot->embed = embed;
    return slot;
}

}  // namespace

void ThemeAPLoaderModule::ResetShared() {
    _themeUISlotsDict.reset();
    _playerSkinSlot.reset();
    _lastThemeID.clear();
}

Engine::Task<> ThemeAPLoaderModule::Init(RhythmTile::Core::RhythmCore&) {
    _isThemeDataLoaded = false;
    const ThemeRunIds ids = runIds ? runIds() : ThemeRunIds{};
    _skinId = ids.skinId;
    try {
        co_await Engine::WhenAll(LoadSkin(), LoadTheme(ids));
    } catch (const std::exception& e) {
        Engine::Log::Error("Error loading theme data: {}", e.what());
    }
    // Raised after a failure too: listeners still hear the load end, and slots without a picture
    // read as null.
    _isThemeDataLoaded = true;
    OnThemeUILoaded.Invoke();
    OnPlayerSkinSlotLoaded.Invoke(_playerSkinSlot.get());
}

Engine::Task<> ThemeAPLoaderModule::LoadSkin() {
    if (!skinCatalogue) co_return;
    auto look = skinCatalogue->GetSkin(_skinId);
    auto slot = std::make_shared<PlayerSkinSlot>();
    slot->playerSkinConfig = look ? *look : skinCatalogue->GetSkinDefault();
    _playerSkinSlot = slot;
    // The catalogue is shared: keep it alive across the wait.
    const auto catalogue = skinCatalogue;
    co_await slot->LoadPlayerSkin(*catalogue);
}

Engine::Task<> ThemeAPLoaderModule::LoadTheme(ThemeRunIds ids) {
    const std::string& id = ids.themeId;
    // A change of theme calls ClearFromMemory on the old slots before the map lets them go; the
    // same id again skips this.
    if (id != _lastThemeID && _themeUISlotsDict)
        for (auto& [type, slots] : *_themeUISlotsDict)
            for (auto& s : slots) s->ClearFromMemory();
    _lastThemeID = id;
    Engine::Log::Info("LoadThemeData: " + id);
    if (id == NoThemeId) {
        if (_themeUISlotsDict) _themeUISlotsDict->clear();
        co_return;
    }
    const ThemeManager* manager = ThemeManager::Instance();
    const ThemeData* theme = manager ? manager->GetTheme(id) : nullptr;
    if (!theme) {
        Engine::Log::Error("Theme " + id + " not found");
        co_return;
    }
    const ThemeData* embedded = manager->GetTheme(EmbeddedThemeId);
    const bool embed = Engine::EqualsIgnoreCaseAscii(theme->ItemId, EmbeddedThemeId);

    if (!_themeUISlotsDict) _themeUISlotsDict.emplace();
    auto& map = *_themeUISlotsDict;
    map.clear();
    for (ThemeSlotType type : kThemeSlotTypes) {
        auto& list = map[type];
        // Stages without an entry are skipped, so a list holds zero to three slots: with pictures
        // for stages 0 and 2 only, stage 1 shows the one of stage 2.
        for (int stage = 0; stage < 3; ++stage)
            if (auto slot = BuildSlot(type, theme->Stage(stage), embedded ? embedded->Stage(stage) : kNoSlots, embed))
                list.push_back(std::move(slot));
    }
    if (ids.gameMode == GameMode::Duet) {
        // In a duet the dual pictures take over the background slot, replacing the single ones
        // even when the theme has no dual ones.
        map[ThemeSlotType::BackGround] = std::move(map[ThemeSlotType::BackGround_Dual]);
        map.erase(ThemeSlotType::BackGround_Dual);
    }

    // Hold the slots here: a later load may rebuild the map while these pictures still arrive.
    std::vector<std::shared_ptr<ThemeUISlot>> slots;
    std::vector<Engine::Task<>> loads;
    for (auto& [type, list] : map)
        for (auto& s : list) {
            slots.push_back(s);
            loads.push_back(s->LoadSprite());
        }
    co_await Engine::WhenAll(std::move(loads));
}

void ThemeAPLoaderModule::ForEachLoadedTexture(
    const std::function<void(ThemeSlotType, const Engine::Texture&)>& visit) {
    if (!_themeUISlotsDict) return;
    for (const auto& [type, slots] : *_themeUISlotsDict)
        for (const auto& slot : slots)
            if (slot && slot->sprite && slot->sprite->texture) visit(type, *slot->sprite->texture);
}

std::shared_ptr<Engine::Sprite> ThemeAPLoaderModule::GetSpriteUIBySlot(ThemeSlotType slot, int index) const {
    if (!_isThemeDataLoaded || !_themeUISlotsDict) return nullptr;
    auto it = _themeUISlotsDict->find(slot);
    if (it == _themeUISlotsDict->end() || it->second.empty()) return nullptr;
    const int count = static_cast<int>(it->second.size());
    // Adding count keeps a negative index in range: with three pictures, 4 gives 1, while -1
    // leaves a remainder of -1 and ends at 2.
    const int i = ((index % count) + count) % count;
    return it->second[static_cast<std::size_t>(i)]->sprite;
}

}  // namespace Cadenzo
