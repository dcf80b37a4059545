/*
 * Runs a ServerProfileController and a CloudProfileAdapter against a store file in a temporary
 * folder, with a fake profile that holds one counter. The tests that use the controller register a
 * profile, change it and run frames, then judge by its dirty flag or by the document read back
 * from the store. The others call the adapter directly through a connection of their own and wait
 * for its tasks. Store answers arrive while frames run, so each wait keeps running frames until
 * its condition holds.
 */
#include "game/online/server_profile_controller.h"

#include "cloud_test_support.h"
#include "engine/platform/test_folder.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/online/cloud_profile_adapter.h"
#include "kit/support/log_capture.h"

#include <gtest/gtest.h>

namespace Cadenzo::Testing {
namespace {

using ServerProfile::ServerProfileController;

/// A mirrored profile whose data is one counter the test changes.
class FakeProfile final : public IServerProfile {
public:
    IServerAdapter* ServerAdapter() const override { return adapter; }
    void SetServerAdapter(IServerAdapter* a) override { adapter = a; }
    float UpdateIntervalSeconds() const override { return interval; }
    std::string CollectionName() const override { return "UserProfiles"; }
    bool IsDirty() const override { return dirty; }
    bool IsReady() const override { return true; }
    bool IsVersionCheckRequired() const override { return true; }
    std::string CurrentDeviceId() const override { return "device"; }
    int ClientVersion() const override { return version; }
    std::int64_t CurrentTimestamp() const override { return 1; }
    Engine::Json GetData() const override {
        Engine::Json data = Engine::Json::MakeObject();
        data.Set("value", value);
        return data;
    }
    bool CanUpdateNow() const override { return allowed; }
    void SetDirty(bool d) override {
        // Only the step from clean to dirty raises the version, so several changes before one push
        // share a number. Change(1), a push, then Change(2) gives version 2.
        if (d && !dirty) ++version;
        dirty = d;
    }
    void Change(int v) {
        value = v;
        SetDirty(true);
    }

    IServerAdapter* adapter = nullptr;
    float interval = 10;
    bool dirty = false;
    bool allowed = true;
    int version = 0;
    int value = 0;
};

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.AddSystem(pump);
        runtime.Scenes().Register("Main", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        // One frame runs after the load is requested, before the test adds its component to the
        // persistent scene.
        runtime.RunFrame(1.0 / 60);
        connection = Connect(folder.Path() / "cloud.db", "account-a");
        controller = &runtime.Scenes().Persistent().CreateObject("Cloud").AddComponent<ServerProfileController>();
        controller->Init(std::make_unique<CloudProfileAdapter>(connection));
    }
    void TearDown() override { runtime.Shutdown(); }

    /// Frames of 1/10 s for `seconds` of game time, with the store answering in between.
    void Run(double seconds) {
        // The end is measured in game time, so 9.5 seconds take about 95 frames however long the
        // store needs to answer.
        double end = Engine::Time::TimeSinceStart() + seconds;
        PumpUntil([&] { runtime.RunFrame(0.1); }, [&] { return Engine::Time::TimeSinceStart() >= end; });
    }
    // Reads account-a's document straight from the store, past the controller. Frames run while it
    // waits, so game time moves on a little and a due push may still happen.
    std::optional<Engine::Json> Stored() {
        auto task = connection->Store()->Get("UserProfiles", "account-a");
        PumpUntil([&] { runtime.RunFrame(1.0 / 60); }, [&] { return task.IsCompleted(); });
        return task.Result();
    }

    // Members are destroyed in reverse order: the connection goes before the runtime, the pump
    // outlives the runtime it was added to, and the folder with the database file goes last.
    Engine::Testing::TestFolder folder;
    StorePump pump;
    Engine::Runtime runtime;
    std::shared_ptr<CloudConnection> connection;
    ServerProfileController* controller = nullptr;
};

TEST_F(ControllerTest, PushesAfterTheIntervalNeverWhileBlockedAndAtMostEveryThreeSeconds) {
    FakeProfile profile;
    profile.Change(1);
    profile.allowed = false;  // a song is being played
    double registered = Engine::Time::TimeSinceStart();
    EXPECT_EQ(controller->RegisterProfile(&profile), profile.adapter);

    Run(9.5);
    EXPECT_FALSE(Stored().has_value());
    Run(20);
    EXPECT_FALSE(Stored().has_value()) << "nothing is pushed during a song";

    profile.allowed = true;  // the result screen
    // The overdue push goes out within 1.2 seconds of the block ending, without waiting for
    // another ten-second interval.
    Run(1.2);
    ASSERT_TRUE(Stored().has_value());
    EXPECT_EQ((*Stored())["value"].AsInt64(), 1);
    EXPECT_EQ((*Stored())["ServerVersion"].AsInt64(), 1);
    EXPECT_GE(Engine::Time::TimeSinceStart() - registered, 10.0);

    // A short interval is held to three seconds.
    FakeProfile quick;
    quick.interval = 1;
    controller->RegisterProfile(&quick);
    quick.Change(5);
    // With an interval of 1 the profile is still dirty after 2.5 seconds and clean after 4, so the
    // push fell between the two.
    Run(2.5);
    EXPECT_TRUE(quick.dirty);
    Run(1.5);
    EXPECT_FALSE(quick.dirty);
}

TEST_F(ControllerTest, AChangeDuringAPushIsSentByTheNextOne) {
    FakeProfile profile;
    controller->RegisterProfile(&profile);
    profile.Change(1);
    // The dirty flag drops when the data is taken, not when the store has answered. That is what
    // lets the next change mark the profile again.
    PumpUntil([&] { runtime.RunFrame(0.1); }, [&] { return !profile.dirty; });  // the push has taken the data
    ASSERT_FALSE(profile.dirty);
    profile.Change(2);  // while it is on its way
    EXPECT_TRUE(profile.dirty);
    EXPECT_EQ(profile.version, 2);
    // Twelve seconds cover the ten-second interval before the second push.
    Run(12);
    EXPECT_FALSE(profile.dirty);
    EXPECT_EQ((*Stored())["value"].AsInt64(), 2);
    EXPECT_EQ((*Stored())["ServerVersion"].AsInt64(), 2);
}

TEST_F(ControllerTest, AFailedSignInAnswersNoneToReadsAndErrorToWrites) {
    auto offline = Connect(folder.Path() / "cloud.db", "x", /*signInFails=*/true);
    CloudProfileAdapter adapter(offline);
    FakeProfile profile;
    profile.Change(1);
    auto write = adapter.UpdateData(profile);
    auto read = adapter.FetchData(profile);
    PumpUntil([&] { runtime.RunFrame(1.0 / 60); }, [&] { return write.IsCompleted() && read.IsCompleted(); });
    EXPECT_EQ(write.Result(), ServerUpdateType::Error);
    EXPECT_EQ(read.Result(), nullptr);
}

TEST_F(ControllerTest, TheFirstWriteAddsTheSecondUpdatesAndBothSignInsAreOne) {
    auto account = std::make_shared<TestAccount>("account-b");
    auto shared = std::make_shared<CloudConnection>(connection->Store(), account);
    CloudProfileAdapter adapter(shared);
    FakeProfile profile;
    // The profile was never changed: the adapter writes whatever it is given, and the dirty flag
    // matters only to the controller's timing.
    auto first = adapter.UpdateData(profile);
    auto second = adapter.UpdateData(profile);
    auto names = shared->AccountId();
    PumpUntil([&] { runtime.RunFrame(1.0 / 60); }, [&] { return second.IsCompleted() && names.IsCompleted(); });
    EXPECT_EQ(first.Result(), ServerUpdateType::AddNew);
    EXPECT_EQ(second.Result(), ServerUpdateType::Update);
    // Two writes and an account query were started before any frame ran, and all three share one
    // sign-in.
    EXPECT_EQ(account->signIns, 1);
    EXPECT_EQ(*names.Result(), "account-b");
}

TEST_F(ControllerTest, TheAdapterSaysWhetherItsSignInFoundTheDevicesAccountOrMadeOne) {
    struct Case {
        bool isNew, fails;
        int existing, created;
    };
    for (const Case& c : {Case{false, false, 1, 0}, Case{true, false, 0, 1}, Case{false, true, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << "new " << c.isNew << ", fails " << c.fails);
        GameKit::Testing::LogCapture log;
        auto account = std::make_shared<TestAccount>("account-c", c.fails);
        account->isNew = c.isNew;
        auto signedIn = std::make_shared<CloudConnection>(connection->Store(), account);
        CloudProfileAdapter adapter(signedIn);
        auto id = signedIn->AccountId();
        PumpUntil([&] { runtime.RunFrame(1.0 / 60); }, [&] { return id.IsCompleted(); });
        // The adapter's log line follows from the same sign-in, so one more frame gives it time to
        // appear after the id is known.
        runtime.RunFrame(1.0 / 60);
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "CloudProfileAdapter: Using existing user account-c"), c.existing);
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "CloudProfileAdapter: Signed in new user account-c"), c.created);
        // A failed sign-in is not tried again either: the third case also counts one.
        EXPECT_EQ(account->signIns, 1);
    }
}

}  // namespace
}  // namespace Cadenzo::Testing
