#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "game/theme/theme_slot_type.h"

#include <functional>
#include <memory>
#include <optional>

namespace Cadenzo {

class ThemeAPLoaderModule;

/// Shows one theme slot's picture for the current stage on a board picture: when the theme has loaded, when the
/// element is enabled, and at every new stage, which cross-fades over 0.35 s when the element has a blend
/// material. Without a picture for the slot and stage it leaves what it shows.
class ThemeAPElementBase : public Engine::Component {
public:
    static constexpr float FADE_DURATION = 0.35f;

    /// The loader of the run's pictures.
    std::shared_ptr<const ThemeAPLoaderModule> _themeAPLoaderModule;
    ThemeSlotType _slotType = ThemeSlotType::BackGround;
    /// An optional blend material: it draws the target's picture and the texture "_SecondTex" mixed by
    /// "_BlendVal". The element draws with its own copy.
    const Engine::Material* _material = nullptr;
    /// The run's current stage count.
    std::function<int()> currentStage;
    /// Raised with the new stage count at each stage tile; must outlive the element.
    Engine::Event<int>* stageChanged = nullptr;

    /// Shows the picture of `stage` at once, when there is one.
    void ChangeSlotByStage(int stage);
    const Engine::Material* MaterialInstance() const { return _materialInstance.get(); }

protected:
    virtual void OnThemeUISlotLoaded(ThemeSlotType slot, const std::shared_ptr<Engine::Sprite>& sprite) = 0;
    virtual void SetMaterial(const Engine::Material* material) = 0;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnThemeUILoaded();
    void OnStageStatsChanged(int stage);
    Engine::Task<> FadeToStage(int stage, Engine::CancellationToken token);
    int CurrentStage() const { return currentStage ? currentStage() : 0; }

    std::unique_ptr<Engine::Material> _materialInstance;
    std::optional<Engine::CancellationSource> _ctsFade;
    bool _subscribed = false;
};

}  // namespace Cadenzo
