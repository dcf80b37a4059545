#pragma once

#include "engine/core/task.h"
#include "game/online/cloud_connection.h"
#include "game/online/server_profile_controller.h"
#include "game/player/general_statistics_data.h"
#include "kit/startup/service_init_base.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Cadenzo {

class ISongCatalogueLookup;
class UserDataProfile;

/// The start-up service that brings the player's cloud profile up: starts the push controller, signs in (the
/// one sign-in that the store shares, so the statistics and the document name the same account), registers the
/// profile, prepares its statistics and runs its cloud check. It reports success at once and does all of this
/// behind start-up, so a missing network never holds the game up.
class SeverProfileServerInit final : public GameKit::ServiceInitBase {
public:
    static SeverProfileServerInit* Instance();

    /// What the service works with; set by the start-up wiring before it runs.
    void Configure(std::shared_ptr<CloudConnection> connection, ServerProfile::ServerProfileController* controller,
                   UserDataProfile* profile, const ISongCatalogueLookup* songDataConfig,
                   std::function<LocationData()> location);

    float Progress() const override { return 0; }
    /// The account id once signed in.
    const std::optional<std::string>& UserLoggedInId() const { return _userLoggedInId; }

protected:
    void Awake() override;
    void OnDestroy() override;
    Engine::Task<bool> InitAsync() override;

private:
    Engine::Task<> LoginAsync();

    std::shared_ptr<CloudConnection> _connection;
    Engine::Handle<ServerProfile::ServerProfileController> _controller;
    UserDataProfile* _profile = nullptr;
    const ISongCatalogueLookup* _songDataConfig = nullptr;
    std::function<LocationData()> _location;
    std::optional<std::string> _userLoggedInId;
};

}  // namespace Cadenzo
