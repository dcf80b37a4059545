#include "game/config/firebase_check_dependency_init.h"

#include "engine/core/log.h"
#include "game/analytics/analytics_backends.h"
#include "sdk/local/local_services.h"

namespace Cadenzo {

void FirebaseCheckDependencyInit::Awake() {
    if (!_platform) _platform = std::make_shared<Sdk::LocalServicePlatform>();
    CheckDependencies().Forget();
}

Engine::Task<> FirebaseCheckDependencyInit::CheckDependencies() {
    _isFirebaseInitialized = false;
    Sdk::DependencyStatus status = Sdk::DependencyStatus::UnavailableOther;
    try {
        status = co_await _platform->CheckAndFixDependencies();
    } catch (const std::exception& e) {
        Engine::Log::Error("Could not check the service dependencies: {}", e.what());
    }
    if (status != Sdk::DependencyStatus::Available) {
        Engine::Log::Error("Could not resolve all Firebase dependencies: {}", Sdk::ToString(status));
    } else {
        AnalyticsBackends::Events().SetCollectionEnabled(true);
        // The document stores keep no offline copy to switch off: every read and write goes to the store itself,
        // and a store that cannot be reached answers an error.
        Engine::Log::Info("Firebase initialized");
    }
    _isFirebaseInitialized = true;
}

Engine::Task<bool> FirebaseCheckDependencyInit::InitAsync() {
    while (!_isFirebaseInitialized) co_await Engine::NextFrame();
    co_return true;
}

}  // namespace Cadenzo
