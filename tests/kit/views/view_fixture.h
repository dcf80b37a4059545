/*
 * Gives the view tests a running engine, a view that records its own life and a manager set up
 * from a short list. Build registers a template for each listed view; when the manager first shows
 * one, the template creates a probe that writes to the fixture's journal. Tests hold steps back
 * with gates, advance time with Frames and read the result from journal, logs and stack. Build
 * must come before any helper that uses the manager.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "kit/views/resource_asset_loader_object.h"
#include "kit/views/ui_view.h"
#include "kit/views/ui_view_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Toolkit::UIView::Testing {

/// A view that writes every step it enters to a shared journal; a step with a gate waits for it, ignoring the
/// sequence's token, so that the tests see the sequence itself give up.
class ProbeView final : public UIView {
public:
    // Not owned. The template sets it right after creating the view, since each step writes
    // through it without a null check.
    std::vector<std::string>* journal = nullptr;
    std::map<std::string, std::shared_ptr<Engine::TaskSource<>>> gates;
    Engine::CancellationToken showToken;
    // Starts with a value that AfterShow is not expected to see, so reading Showed later proves
    // that the step ran; stateInAfterHide works the same way.
    ViewState stateInAfterShow = ViewState::Hiding;
    ViewState stateInAfterHide = ViewState::Showing;
    int becameTop = 0;
    ViewArgs lastArgs;

    Engine::Task<> Init(ViewArgs args, Engine::CancellationToken token) override {
        showToken = token;
        lastArgs = args;
        return Step("Init");
    }
    Engine::Task<> BeforeShow(ViewArgs args, Engine::CancellationToken token) override {
        showToken = token;
        lastArgs = args;
        return Step("BeforeShow");
    }
    Engine::Task<> AfterShow(ViewArgs, Engine::CancellationToken) override {
        // Read on entry, before a gate can hold the step, so it tells which status the adapter had
        // when it called.
        stateInAfterShow = Adapter()->ViewStatus();
        return Step("AfterShow");
    }
    Engine::Task<> BeforeHide(Engine::CancellationToken) override { return Step("BeforeHide"); }
    Engine::Task<> AfterHide(Engine::CancellationToken) override {
        stateInAfterHide = Adapter()->ViewStatus();
        return Step("AfterHide");
    }
    void OnViewBecomeTop() override {
        ++becameTop;
        journal->push_back(GetGameObject().Name() + ".Top");
    }

    /// The next time `step` runs it waits until the test opens the gate.
    std::shared_ptr<Engine::TaskSource<>> Gate(const std::string& step) {
        auto gate = std::make_shared<Engine::TaskSource<>>();
        // A second gate for the same step replaces the first. A test that drops the returned
        // pointer can't open the gate, and the step then waits for good.
        gates[step] = gate;
        return gate;
    }

private:
    Engine::Task<> Step(std::string step) {
        // Written before the gate is looked up, so a step that is held back still counts as
        // entered.
        journal->push_back(GetGameObject().Name() + "." + step);
        auto it = gates.find(step);
        if (it == gates.end()) co_return;
        // The local copy keeps the gate alive after it leaves the map. It is erased before the
        // wait so that it works once: the next run of this step passes freely.
        auto gate = it->second;
        gates.erase(it);
        co_await gate->GetTask();
    }
};

struct ViewFixture : ::testing::Test {
    Engine::Runtime runtime;
    std::shared_ptr<ViewTemplateRegistry> registry = std::make_shared<ViewTemplateRegistry>();
    std::shared_ptr<ResourceAssetLoaderObject> loader = std::make_shared<ResourceAssetLoaderObject>("Views", registry);
    UIViewManager* manager = nullptr;
    std::vector<std::string> journal;
    std::vector<std::pair<Engine::LogLevel, std::string>> logs;
    Engine::Log::Sink previous;
    /// Gates the next instance of a view gets when it is created, by view name and step.
    std::map<std::string, std::vector<std::string>> gateOnCreate;
    std::map<std::string, std::shared_ptr<Engine::TaskSource<>>> createdGates;

    void SetUp() override {
        // The sink writes into this fixture, so TearDown must put the previous one back before the
        // members are destroyed.
        previous = Engine::Log::SetSink(
            [this](Engine::LogLevel level, std::string_view m) { logs.emplace_back(level, std::string(m)); });
        runtime.Scenes().Register("Main", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        // The scene loads asynchronously; these frames let it become the active scene, which Build
        // needs.
        Frames(2);
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        Engine::Log::SetSink(std::move(previous));
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(1.0 / 60);
    }

    /// A template for `name` that builds a canvas and a ProbeView.
    void RegisterProbe(const std::string& name) {
        registry->Register("Views/" + name, [this](Engine::GameObject& root) -> UIView* {
            root.AddComponent<Engine::Canvas>();
            auto& view = root.AddComponent<ProbeView>();
            view.journal = &journal;
            for (const std::string& step : gateOnCreate[root.Name()])
                createdGates[root.Name() + "." + step] = view.Gate(step);
            // The gates were meant for one instance. Without this a view created again would be
            // held at the same steps.
            gateOnCreate[root.Name()].clear();
            return &view;
        });
    }

    struct AdapterSetup {
        std::string name;
        HideJobState hideJob = HideJobState::Disable;
        std::shared_ptr<UITransitionObject> transition = nullptr;
        bool hasTemplate = true;
    };
    void Build(std::vector<AdapterSetup> setups, LayerSetting defaultLayer = {3, 10},
               std::string defaultView = "Home") {
        auto& root = runtime.Scenes().ActiveScene()->CreateObject("UI");
        // Kept inactive until adapters, default layer and default view are in place, so the
        // manager is not activated half set up.
        root.SetActive(false);
        manager = &root.AddComponent<UIViewManager>();
        for (auto& s : setups) {
            manager->AddViewAdapter(s.name, loader, s.hideJob, s.transition);
            if (s.hasTemplate) RegisterProbe(s.name);
        }
        manager->SetDefaultLayerSetting(defaultLayer);
        manager->SetDefaultViewName(defaultView);
        root.SetActive(true);
    }

    UIViewAdapter& AdapterOf(const std::string& name) {
        for (auto& a : manager->ViewAdapters())
            if (a->AssetIdentifier() == name) return *a;
        throw std::logic_error("no adapter " + name);
    }
    // Null when the adapter has no instance, and also when the view is of another type than the
    // probe.
    ProbeView* View(const std::string& name) { return dynamic_cast<ProbeView*>(AdapterOf(name).View()); }
    int Order(const std::string& name) { return View(name)->GetCanvas()->SortingOrder(); }
    std::vector<std::string> Stack() {
        return manager->GetViewStack().Select([](const ViewStack& e) { return e.viewName; });
    }
    bool Logged(Engine::LogLevel level, const std::string& message) const {
        for (auto& [l, m] : logs)
            if (l == level && m == message) return true;
        return false;
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), line));
    }
};

}  // namespace Toolkit::UIView::Testing
