/*
 * Runs a services holder with services whose jobs the test completes by hand, and checks the order
 * of its reports. Build sets up a runner object with the holder and its child services, Init
 * starts a pass, and frames must then run for the holder to notice finished jobs, errors and the
 * time-out. The recorded reports are compared as a whole list, so an extra or repeated callback
 * fails a test as surely as a missing one. Time passes only through Frames, at 1/60 s each.
 */
#include "kit/startup/services_holder.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "kit/samples/sample_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameKit {
namespace {

/// A service whose job the test finishes by hand.
class ManualService final : public ServiceInitBase {
public:
    float Progress() const override { return 0; }
    std::vector<Engine::TaskSource<bool>> jobs;
    std::vector<std::int64_t> startedAtStep;

protected:
    // Each start adds a new job, so the number of jobs is the number of starts and jobs[1] belongs
    // to the first retry. The task stays open until the test sets its result or an exception.
    Engine::Task<bool> InitAsync() override {
        jobs.emplace_back();
        startedAtStep.push_back(Engine::Time::FrameCount());
        return jobs.back().GetTask();
    }
};

// Each override runs the base behaviour first and then adds a line to one shared list, which keeps
// the order across the three callbacks.
class RecordingHolder final : public ServicesHolder {
public:
    std::vector<std::string> reports;

protected:
    void OnAllServicesInited() override {
        ServicesHolder::OnAllServicesInited();
        reports.push_back("all");
    }
    void OnServiceError(const std::string& name) override {
        ServicesHolder::OnServiceError(name);
        reports.push_back("error " + name);
    }
    void OnServiceTimeOut() override {
        ServicesHolder::OnServiceTimeOut();
        reports.push_back("timeout");
    }
};

struct ServicesHolderTest : ::testing::Test {
    Engine::Runtime runtime;
    RecordingHolder* holder = nullptr;
    std::vector<ManualService*> services;
    std::function<void(Engine::LogLevel, std::string_view)> quiet = [](Engine::LogLevel, std::string_view) {};
    Engine::Log::Sink previous;

    void SetUp() override { previous = Engine::Log::SetSink(quiet); }
    void TearDown() override { Engine::Log::SetSink(std::move(previous)); }

    void Build(int count, bool silent = false) {
        runtime.Scenes().Register("Start", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Start");
        Frames(2);
        auto& root = runtime.Scenes().ActiveScene()->CreateObject("Runner");
        // The runner stays inactive while the holder and its services are added, and is switched
        // on once all of them are in place.
        root.SetActive(false);
        holder = &root.AddComponent<RecordingHolder>();
        // Five seconds are 300 frames, so the tests that run 6 * 60 frames go a full second past
        // the time-out.
        holder->SetTimeOut(5);
        holder->SetTimeOutToSilentCallback(silent);
        for (int i = 0; i < count; ++i) {
            auto& s = root.CreateChild("s" + std::to_string(i)).AddComponent<ManualService>();
            s.SetServiceName("s" + std::to_string(i));
            services.push_back(&s);
        }
        root.SetActive(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(1.0 / 60);
    }
};

TEST_F(ServicesHolderTest, NoServicesReportsAllDoneAtOnce) {
    Build(0);
    holder->Init();
    // No frame has run since Init, so the report must have come from within that call.
    EXPECT_EQ(holder->reports, (std::vector<std::string>{"all"}));
}

TEST_F(ServicesHolderTest, ServicesStartOneFrameApartAndWaitForTheirDependencies) {
    Build(3);
    services[2]->SetWaitForServices({services[0]});
    holder->Init();
    Frames(3);
    ASSERT_EQ(services[0]->startedAtStep.size(), 1u);
    ASSERT_EQ(services[1]->startedAtStep.size(), 1u);
    // s1 starts exactly one frame after s0 although s0's job is still open: being next in line is
    // not a dependency.
    EXPECT_EQ(services[1]->startedAtStep[0] - services[0]->startedAtStep[0], 1);
    EXPECT_TRUE(services[2]->startedAtStep.empty());  // waits for s0
    services[0]->jobs[0].TrySetResult(true);
    Frames(10);
    EXPECT_EQ(services[2]->startedAtStep.size(), 1u);
    services[1]->jobs[0].TrySetResult(true);
    services[2]->jobs[0].TrySetResult(true);
    Frames(20);
    EXPECT_EQ(holder->reports, (std::vector<std::string>{"all"}));
}

TEST_F(ServicesHolderTest, AnErrorStopsTheChecksAndRetryRestartsWhatIsNotDone) {
    Build(3);
    services[2]->SetWaitForServices({services[1]});
    holder->Init();
    Frames(3);
    services[0]->jobs[0].TrySetResult(true);
    services[1]->jobs[0].TrySetResult(false);
    Frames(6 * 60);  // past the time-out: an error has stopped the checks, so none is reported
    EXPECT_EQ(holder->reports, (std::vector<std::string>{"error s1"}));
    EXPECT_TRUE(services[2]->jobs.empty()) << "a failed dependency keeps its dependant waiting";
    // RUNNING also covers the wait for a dependency: s2 has this state although its job was never
    // started.
    EXPECT_EQ(services[2]->ServiceState(), ServiceState::RUNNING);
    holder->Retry();
    Frames(3);
    EXPECT_EQ(services[0]->jobs.size(), 1u);  // DONE is never restarted
    // Retry gives the failed service a second job. Finishing that one also frees s2, which had
    // been waiting since the first pass.
    ASSERT_EQ(services[1]->jobs.size(), 2u);
    services[1]->jobs[1].TrySetResult(true);
    Frames(10);
    ASSERT_EQ(services[2]->jobs.size(), 1u);
    services[2]->jobs[0].TrySetResult(true);
    Frames(20);
    EXPECT_EQ(holder->reports, (std::vector<std::string>{"error s1", "all"}));
}

TEST_F(ServicesHolderTest, AJobThatThrowsStaysRunningAndOnlyTheTimeOutTellsOfIt) {
    std::vector<std::string> errors;
    Engine::Log::SetSink([&errors](Engine::LogLevel level, std::string_view m) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(m);
    });
    Build(1);
    holder->Init();
    Frames(2);
    services[0]->jobs[0].TrySetException(std::make_exception_ptr(std::runtime_error("no network")));
    // 62 frames in all are about 1 s, so nothing is due yet. The 300 frames further down bring the
    // total to about 6 s, past the limit of 5.
    Frames(60);
    EXPECT_EQ(services[0]->ServiceState(), ServiceState::RUNNING);
    EXPECT_TRUE(holder->reports.empty());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("no network"), std::string::npos);
    Frames(5 * 60);
    EXPECT_EQ(holder->reports, (std::vector<std::string>{"timeout"}));
}

TEST_F(ServicesHolderTest, ATimeOutWithTheSilentSwitchHoldsBackAllDoneUntilANewPass) {
    Build(1, true);
    holder->Init();
    Frames(6 * 60);
    EXPECT_EQ(holder->reports, (std::vector<std::string>{"timeout"}));
    services[0]->jobs[0].TrySetResult(true);
    // The job is finished now, but this pass has already ended in a time-out, so its success is
    // not reported.
    Frames(60);
    EXPECT_EQ(holder->reports, (std::vector<std::string>{"timeout"}));
    // The new pass finds the service done. A restarted job would stay open, and "all" could not
    // follow within 20 frames.
    holder->Retry();
    Frames(20);
    EXPECT_EQ(holder->reports, (std::vector<std::string>{"timeout", "all"}));
}

TEST_F(ServicesHolderTest, TheSampleServicesGoByTheirObjectsNamesAndReportAfterTheirWaits) {
    std::vector<std::string> lines;
    Engine::Log::SetSink([&lines](Engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    Build(0);
    auto& root = holder->GetGameObject();
    root.SetActive(false);
    // This switch makes the first sample service fail, which leads to the one report expected
    // below.
    root.CreateChild("First").AddComponent<Sample::Services1>().resTest = false;
    root.CreateChild("Second").AddComponent<Sample::Services2>();
    auto* runner = &root.AddComponent<RecordingHolder>();  // a runner made after its services collects them
    root.SetActive(true);
    runner->Init();
    Frames(2);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Init : First"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Init : Second"), lines.end());
    Frames(int(3.2 * 60));
    EXPECT_EQ(runner->reports, (std::vector<std::string>{"error First"}));
    EXPECT_THROW(static_cast<void>(runner->Services()[0]->Progress()), std::logic_error);
    // The sink writes to the local list, so it is replaced before that list goes out of scope.
    Engine::Log::SetSink(quiet);
}

}  // namespace
}  // namespace GameKit
