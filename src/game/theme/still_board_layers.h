#pragma once

#include "engine/core/event.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "game/theme/theme_slot_type.h"

#include <functional>
#include <memory>
#include <vector>

namespace Cadenzo {

class ThemeAPLoaderModule;

/// The board's pictures that do not move during a song (background, outer glow, top band, inner glow), drawn into
/// one picture per stage as the theme loads, at the size the screen shows them. The song then draws that picture
/// alone in their place, a stage's picture replacing the last one with the board's cross-fade, and the layers'
/// own pictures let their GL copies go until they are drawn again. Without a renderer the layers draw as they are.
class StillBoardLayers final : public Engine::Component {
public:
    /// One layer, back to front: its object, the slot it shows, and how it shows a stage's picture (the slot's
    /// picture fitted as the board fits it, or the board's own look when the theme has none).
    struct Layer {
        Engine::GameObject* object = nullptr;
        ThemeSlotType slot = ThemeSlotType::BackGround;
        std::function<void(const Engine::Sprite* themed)> show;
    };
    std::vector<Layer> layers;
    /// Shows the composed picture (its object stays inactive until there is one); its board picture fades from one
    /// stage's to the next.
    Engine::SpriteRenderer* picture = nullptr;
    std::shared_ptr<const ThemeAPLoaderModule> loader;
    std::function<int()> currentStage;
    Engine::Event<int>* stageChanged = nullptr;
    /// World units of the visible area, centred on this object.
    glm::vec2 viewSize{5.625f, 10.f};
    /// The background the camera clears to, which shows through what the layers leave clear.
    Engine::Color clear = Engine::Color::Black();

    /// Draws the layers into one picture for each stage that shows other pictures, and shows the current stage's
    /// in their place. False, and the layers drawn as they are, when there is nothing to draw with.
    bool Compose();
    /// Whether the layers are drawn from composed pictures, and which slots they show: the loaded pictures of those
    /// slots need not stay on the GL through the song.
    bool Composed() const { return !_pictures.empty(); }
    static bool ComposesSlot(ThemeSlotType slot);
    /// The composed pictures, one per stage cycle step (stage count modulo their number).
    const std::vector<std::shared_ptr<Engine::Texture>>& Pictures() const { return _pictures; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnThemeUILoaded() {
        if (IsActiveAndEnabled()) Compose();
    }
    void OnStageStatsChanged(int stage);
    /// Every board's layers hold one cycle of stages at most: a slot has a picture for up to three stages, so the
    /// pictures repeat every 1, 2, 3 or 6 stages.
    static constexpr int kCycle = 6;

    std::vector<std::shared_ptr<Engine::Texture>> _pictures;
    /// The composed picture of each stage of the cycle (an index into `_pictures`).
    std::vector<int> _pictureOfStage;
    bool _subscribed = false;
};

}  // namespace Cadenzo
