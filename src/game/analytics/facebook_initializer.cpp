/*
 * Starts the social service at launch, using a local implementation when none was set, and
 * activates the app. An already initialized service is activated directly; otherwise activation
 * waits for the completion callback, while the start-up task has already returned true.
 */
#include "game/analytics/facebook_initializer.h"

#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "sdk/local/local_services.h"

namespace Cadenzo {

Engine::Task<bool> FacebookInitializer::InitAsync() {
    if (!_social) _social = std::make_shared<Sdk::LocalSocialSdk>(Engine::Paths::AnalyticsDir());
    if (_social->IsInitialized()) {
        _social->ActivateApp();
    } else {
        // The callbacks may run after this object is gone, so they test a handle first.
        Engine::Handle<FacebookInitializer> self(this);
        _social->Init(
            [self] {
                if (self) self->OnFbInitComplete();
            },
            [self](bool shown) {
                if (self) self->OnGameVisibilityChanged(shown);
            });
    }
    co_return true;
}

void FacebookInitializer::OnFbInitComplete() {
    _social->ActivateApp();
    Engine::Log::Info("Facebook SDK Initialized");
}

void FacebookInitializer::OnGameVisibilityChanged(bool isGameShown) {
    Engine::Log::Info("Facebook: game shown: {}", isGameShown ? "True" : "False");
}

}  // namespace Cadenzo
