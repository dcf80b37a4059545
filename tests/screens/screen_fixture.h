#pragma once

// The router with the real templates of the screens under test, over a frame loop with a full-size canvas.

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/navigation/game_ui_manager.h"
#include "kit/views/resource_asset_loader_object.h"
#include "kit/views/ui_view_adapter.h"
#include "kit/views/view_template_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Cadenzo::Testing {

struct ScreenFixture : ::testing::Test {
    Engine::Runtime runtime;
    std::shared_ptr<Toolkit::UIView::ViewTemplateRegistry> registry =
        std::make_shared<Toolkit::UIView::ViewTemplateRegistry>();
    GameUIManager* router = nullptr;

    /// Builds the router with one view per template and starts it; the views named in `destroyedOnHide` are
    /// destroyed when they hide, as the game does with them, the others deactivated.
    void Start(std::vector<std::pair<std::string, Toolkit::UIView::ViewTemplate>> templates,
               const std::vector<std::string>& destroyedOnHide = {}) {
        Engine::Canvas::SetRenderSize({1080, 1920});
        runtime.Scenes().Register("Main", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        Frames(2);
        auto& root = runtime.Scenes().ActiveScene()->CreateObject("Router");
        root.SetActive(false);
        router = &root.AddComponent<GameUIManager>();
        auto loader = std::make_shared<Toolkit::UIView::ResourceAssetLoaderObject>("", registry);
        for (auto& [name, builder] : templates) {
            registry->Register(name, builder);
            const bool destroyed = std::ranges::find(destroyedOnHide, name) != destroyedOnHide.end();
            router->AddViewAdapter(
                name, loader,
                destroyed ? Toolkit::UIView::HideJobState::Destroy : Toolkit::UIView::HideJobState::Disable);
        }
        router->SetDefaultLayerSetting({0, 10});
        root.SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        if (router) Engine::Destroy(&router->GetGameObject());
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(1.0 / 60);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    /// Runs frames in real time, with file reads and downloads finishing off the main thread, until `done` or
    /// about `frames` frames; says whether `done` came.
    bool RunUntil(const std::function<bool()>& done, int frames = 5000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Engine::Http::Pump();
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    /// A song table read from `url` as the game reads it; the read finishes off the main thread, so this waits in
    /// real time.
    std::shared_ptr<SongDataConfigAsset> FetchCatalogue(std::string url) {
        auto catalogue = std::make_shared<SongDataConfigAsset>();
        catalogue->cloudURL = std::move(url);
        auto loaded = catalogue->FetchItemByURL(false, "");
        RunUntil([&] { return loaded.IsCompleted(); });
        return catalogue;
    }
    /// Lets every read the screens started land before they go. A load can ask for its next file a frame after
    /// the last one answered, so no request must be open for a run of frames, not just once.
    void SettleRequests() {
        int quiet = 0;
        RunUntil([&] {
            quiet = Engine::Http::OpenRequestCount() > 0 ? 0 : quiet + 1;
            return quiet > 30;
        });
    }

    Toolkit::UIView::UIViewAdapter& AdapterOf(const std::string& name) {
        for (auto& a : router->ViewAdapters())
            if (a->AssetIdentifier() == name) return *a;
        throw std::logic_error("no view " + name);
    }
    template <class T>
    T& ViewOf(const std::string& name) {
        auto* view = dynamic_cast<T*>(AdapterOf(name).View());
        if (!view) throw std::logic_error("no instance of " + name);
        return *view;
    }
    bool Showing(const std::string& name) { return AdapterOf(name).IsShowing(); }

    /// A tap on the button at `path` inside the view, as its click.
    void Tap(const std::string& view, const std::string& path) {
        Engine::GameObject* object = AdapterOf(view).View()->GetGameObject().Find(path);
        if (!object) throw std::logic_error("no object " + path);
        object->GetComponent<Engine::Button>()->onClick();
        Frames(1);
    }
    std::string Text(const std::string& view, const std::string& path) {
        return AdapterOf(view).View()->GetGameObject().Find(path)->GetComponent<Engine::Label>()->Text();
    }
};

}  // namespace Cadenzo::Testing
