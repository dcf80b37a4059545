/*
 * Runs the cloud sign-in as a detached task while the start-up service itself answers success
 * straight away. The task follows a fixed order: start the push controller with its store, wait
 * for the account id, register the profile, fill in its statistics, then run the cloud check.
 * `Configure` has to come first, and failures on the way are logged rather than reported to
 * start-up.
 */
#include "game/online/sever_profile_server_init.h"

#include "engine/core/log.h"
#include "game/online/cloud_profile_adapter.h"
#include "game/player/user_data_profile.h"

#include <exception>
#include <string>

namespace Cadenzo {

namespace {
SeverProfileServerInit* instance = nullptr;
}

SeverProfileServerInit* SeverProfileServerInit::Instance() { return instance; }

void SeverProfileServerInit::Awake() {
    // The first instance to wake keeps the place; a later one does not replace it.
    if (!instance) instance = this;
}

void SeverProfileServerInit::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SeverProfileServerInit::Configure(std::shared_ptr<CloudConnection> connection,
                                       ServerProfile::ServerProfileController* controller, UserDataProfile* profile,
                                       const ISongCatalogueLookup* songDataConfig,
                                       std::function<LocationData()> location) {
    _connection = std::move(connection);
    _controller = controller ? Engine::Handle<ServerProfile::ServerProfileController>(*controller)
                             : Engine::Handle<ServerProfile::ServerProfileController>();
    _profile = profile;
    _songDataConfig = songDataConfig;
    _location = std::move(location);
}

Engine::Task<bool> SeverProfileServerInit::InitAsync() {
    LoginAsync().Forget();
    co_return true;
}

Engine::Task<> SeverProfileServerInit::LoginAsync() {
    if (!_connection || !_controller || !_profile) {
        Engine::Log::Error("SeverProfileServerInit: InitAsync Error: not configured");
        co_return;
    }
    // Comes before `RegisterProfile`, which hands the profile whatever store the controller holds
    // at that moment.
    _controller->Init(std::make_unique<CloudProfileAdapter>(_connection));
    auto id = co_await _connection->AccountId();
    if (!id) {
        Engine::Log::Error("SeverProfileServerInit: InitAsync Error: the sign-in failed");
        co_return;
    }
    _userLoggedInId = id;
    // Checked again because the controller may have been destroyed during the sign-in wait.
    if (!_controller) co_return;
    _controller->RegisterProfile(_profile);
    // Without a location callback the statistics get a default `LocationData`.
    _profile->InitializeGeneralStatisticsData(_songDataConfig, *id, _location ? _location() : LocationData{});
    // The task was started with `Forget`, so no caller waits to handle an error from the cloud
    // check.
    try {
        co_await _profile->InitializeCloudProfile();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("SeverProfileServerInit: InitAsync Error: ") + error.what());
    }
}

}  // namespace Cadenzo
