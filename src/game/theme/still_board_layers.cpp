#include "game/theme/still_board_layers.h"

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/process_memory.h"
#include "engine/scene/game_object.h"
#include "game/theme/theme_ap_loader_module.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <span>

namespace Cadenzo {

namespace {
/// The slots the live board composes, for the song's picture preparation.
std::array<int, 16>& ComposedSlots() {
    static std::array<int, 16> slots{};
    return slots;
}
}  // namespace

bool StillBoardLayers::ComposesSlot(ThemeSlotType slot) {
    const auto index = static_cast<std::size_t>(slot);
    return index < ComposedSlots().size() && ComposedSlots()[index] > 0;
}

void StillBoardLayers::Start() {
    ThemeAPLoaderModule::OnThemeUILoaded.Add(this, &StillBoardLayers::OnThemeUILoaded);
    if (stageChanged) stageChanged->Add(this, &StillBoardLayers::OnStageStatsChanged);
    _subscribed = true;
    // A load that finished before this start raised its event unheard.
    if (loader && loader->IsThemeDataLoaded()) Compose();
}

void StillBoardLayers::OnDestroy() {
    if (_subscribed) {
        ThemeAPLoaderModule::OnThemeUILoaded.Remove(this, &StillBoardLayers::OnThemeUILoaded);
        if (stageChanged) stageChanged->Remove(this, &StillBoardLayers::OnStageStatsChanged);
    }
    if (Composed())
        for (const Layer& layer : layers) --ComposedSlots()[static_cast<std::size_t>(layer.slot)];
}

bool StillBoardLayers::Compose() {
    Engine::Renderer* renderer = Engine::Renderer::Current();
    if (!renderer || !picture || layers.empty()) return false;
    const glm::ivec2 size = renderer->RenderSize();
    if (size.x <= 0 || size.y <= 0 || viewSize.y <= 0) return false;

    // What each stage of the cycle shows on each layer; stages that show the same pictures share one.
    std::vector<std::vector<std::shared_ptr<Engine::Sprite>>> shown(kCycle);
    for (int stage = 0; stage < kCycle; ++stage)
        for (const Layer& layer : layers)
            shown[static_cast<std::size_t>(stage)].push_back(loader ? loader->GetSpriteUIBySlot(layer.slot, stage)
                                                                    : nullptr);
    auto same = [&](int a, int b) {
        const auto &x = shown[static_cast<std::size_t>(a)], &y = shown[static_cast<std::size_t>(b)];
        for (std::size_t i = 0; i < x.size(); ++i)
            if ((x[i] ? x[i]->texture : nullptr) != (y[i] ? y[i]->texture : nullptr)) return false;
        return true;
    };
    std::vector<int> pictureOfStage(kCycle, -1);
    std::vector<int> firstStageOf;
    for (int stage = 0; stage < kCycle; ++stage) {
        for (std::size_t p = 0; p < firstStageOf.size() && pictureOfStage[stage] < 0; ++p)
            if (same(firstStageOf[p], stage)) pictureOfStage[stage] = static_cast<int>(p);
        if (pictureOfStage[stage] >= 0) continue;
        pictureOfStage[stage] = static_cast<int>(firstStageOf.size());
        firstStageOf.push_back(stage);
    }
    // Each layer is drawn into every picture in turn, back to front, so that the GL holds one layer's pictures at
    // a time, and pictures arriving undecoded are decoded one by one: a layer's picture rests after its last draw.
    const std::size_t count = firstStageOf.size();
    std::vector<std::pair<std::shared_ptr<Engine::Texture>, std::size_t>> lastDraw;
    for (std::size_t i = 0; i < layers.size(); ++i)
        for (std::size_t p = 0; p < count; ++p)
            if (const auto& sprite = shown[static_cast<std::size_t>(firstStageOf[p])][i]; sprite && sprite->texture) {
                auto it = std::find_if(lastDraw.begin(), lastDraw.end(),
                                       [&](const auto& use) { return use.first == sprite->texture; });
                if (it == lastDraw.end())
                    lastDraw.emplace_back(sprite->texture, i * count + p);
                else
                    it->second = i * count + p;
            }

    const auto began = std::chrono::steady_clock::now();
    // What the song's load let go goes back to the system first: the pictures' copies come on top of what stays.
    Engine::ProcessMemory::ReturnFreePages();
    // The layers are drawn as the screen's camera sees them at rest: from the board's centre, as high as the view.
    auto& eyeObject = GetGameObject().CreateChild("Eye");
    eyeObject.SetActive(false);
    auto& eye = eyeObject.AddComponent<Engine::Camera>();
    eye.SetOrthographicSize(viewSize.y / 2);
    for (const Layer& layer : layers) layer.object->SetActive(true);

    std::vector<std::shared_ptr<Engine::Texture>> pictures;
    for (std::size_t p = 0; p < count; ++p) pictures.push_back(Engine::Texture::Target(size.x, size.y));
    std::vector<bool> cleared(count, false);
    std::size_t rested = 0;
    bool ok = true;
    for (std::size_t i = 0; i < layers.size() && ok; ++i) {
        Engine::Renderable* const drawn = layers[i].object->GetComponent<Engine::SpriteRenderer>();
        for (std::size_t p = 0; p < count && ok; ++p) {
            layers[i].show(shown[static_cast<std::size_t>(firstStageOf[p])][i].get());
            if (drawn) {
                ok = renderer->DrawInto(*pictures[p], eye, std::span(&drawn, 1),
                                        cleared[p] ? std::nullopt : std::optional(clear));
                cleared[p] = true;
            }
            for (const auto& [texture, last] : lastDraw)
                if (last == i * count + p && texture->Rest())
                    rested += static_cast<std::size_t>(texture->Width()) * texture->Height() * 4;
        }
    }
    for (std::size_t p = 0; p < count && ok; ++p)
        if (!cleared[p]) ok = renderer->DrawInto(*pictures[p], eye, {}, clear);
    // The layers' decoded pixels went to the GL and the GL copies let go: what they held goes back to the system
    // instead of staying resident as free heap.
    Engine::ProcessMemory::ReturnFreePages();
    Engine::Destroy(&eyeObject);
    const int stage = currentStage ? currentStage() : 0;
    const auto& now = shown[static_cast<std::size_t>(((stage % kCycle) + kCycle) % kCycle)];
    for (std::size_t i = 0; i < layers.size(); ++i) layers[i].show(now[i].get());
    if (!ok) {
        Engine::Log::Warning("the board's still layers are drawn one by one");
        return false;
    }

    if (!Composed())
        for (const Layer& layer : layers) ++ComposedSlots()[static_cast<std::size_t>(layer.slot)];
    Engine::Log::Info(
        "[StillBoardLayers] {} pictures of {}x{} drawn from the layers in {} ms, whose {} KiB of pictures rest",
        pictures.size(), size.x, size.y,
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count(),
        rested / 1024);
    _pictures = std::move(pictures);
    _pictureOfStage = std::move(pictureOfStage);
    for (const Layer& layer : layers) layer.object->SetActive(false);
    // Shown once awake, so that its board picture takes the first picture at once and fades to later ones.
    picture->GetGameObject().SetActive(true);
    OnStageStatsChanged(stage);
    return true;
}

void StillBoardLayers::OnStageStatsChanged(int stage) {
    if (_pictures.empty() || !picture) return;
    const int step = _pictureOfStage[static_cast<std::size_t>(((stage % kCycle) + kCycle) % kCycle)];
    const auto& texture = _pictures[static_cast<std::size_t>(step)];
    if (picture->GetSprite().texture == texture) return;
    // One texel a pixel: the picture covers the view exactly.
    picture->SetSprite(Engine::Sprite::Whole(texture, static_cast<float>(texture->Height()) / viewSize.y));
}

}  // namespace Cadenzo
