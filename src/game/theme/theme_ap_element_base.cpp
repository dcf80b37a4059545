/*
 * Keeps a board picture on the sprite its theme slot has for the current stage. Theme load,
 * enabling and start go through ChangeSlotByStage, which swaps at once; a stage change runs
 * FadeToStage on the element's own material copy and swaps at the end. Derived classes put sprite
 * and material on their target.
 */
#include "game/theme/theme_ap_element_base.h"

#include "engine/scene/time.h"
#include "game/theme/theme_ap_loader_module.h"

namespace Cadenzo {

void ThemeAPElementBase::Start() {
    if (_material) {
        _materialInstance = std::make_unique<Engine::Material>(*_material);
        SetMaterial(_materialInstance.get());
    }
    ThemeAPLoaderModule::OnThemeUILoaded.Add(this, &ThemeAPElementBase::OnThemeUILoaded);
    if (stageChanged) stageChanged->Add(this, &ThemeAPElementBase::OnStageStatsChanged);
    _subscribed = true;
    // A load that finished between this element's enabling and its start raised its event unheard.
    ChangeSlotByStage(CurrentStage());
}

void ThemeAPElementBase::OnEnable() { ChangeSlotByStage(CurrentStage()); }

void ThemeAPElementBase::OnDestroy() {
    if (_subscribed) {
        ThemeAPLoaderModule::OnThemeUILoaded.Remove(this, &ThemeAPElementBase::OnThemeUILoaded);
        if (stageChanged) stageChanged->Remove(this, &ThemeAPElementBase::OnStageStatsChanged);
    }
    if (_ctsFade) _ctsFade->Cancel();
    // The target was handed a raw pointer to the copy, so it is taken away before the copy is
    // freed.
    SetMaterial(nullptr);
    _materialInstance.reset();
}

void ThemeAPElementBase::OnThemeUILoaded() { ChangeSlotByStage(CurrentStage()); }

void ThemeAPElementBase::ChangeSlotByStage(int stage) {
    if (!_themeAPLoaderModule) return;
    if (auto sprite = _themeAPLoaderModule->GetSpriteUIBySlot(_slotType, stage)) OnThemeUISlotLoaded(_slotType, sprite);
}

void ThemeAPElementBase::OnStageStatsChanged(int stage) {
    // Only the newest stage's fade may run on, since two would both write _BlendVal.
    if (_ctsFade) _ctsFade->Cancel();
    _ctsFade.emplace();
    FadeToStage(stage, _ctsFade->Token()).Forget();
}

Engine::Task<> ThemeAPElementBase::FadeToStage(int stage, Engine::CancellationToken token) {
    if (!_materialInstance) {
        ChangeSlotByStage(stage);
        co_return;
    }
    auto sprite = _themeAPLoaderModule ? _themeAPLoaderModule->GetSpriteUIBySlot(_slotType, stage) : nullptr;
    if (!sprite) co_return;
    _materialInstance->SetTexture("_SecondTex", sprite->texture);
    _materialInstance->SetFloat("_BlendVal", 0);
    float value = 0;
    while (value < 1) {
        // A frame of 0.07 s adds 0.2; the last step can pass 1, so the exact 1 is set after the
        // loop.
        value += Engine::Time::DeltaTime() / FADE_DURATION;
        _materialInstance->SetFloat("_BlendVal", value);
        co_await Engine::NextFrame(token);
    }
    _materialInstance->SetFloat("_BlendVal", 1);
    co_await Engine::NextFrame(token);
    // At blend 1 the second texture is all that shows, so putting the same picture on the target
    // and dropping back to 0 makes no visible jump.
    ChangeSlotByStage(stage);
    _materialInstance->SetFloat("_BlendVal", 0);
    _materialInstance->SetTexture("_SecondTex", nullptr);
}

}  // namespace Cadenzo
