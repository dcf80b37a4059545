#include "bot.h"
#include "driver.h"

#include "app/game_host.h"
#include "app/gameplay_scene.h"
#include "engine/graphics/camera.h"
#include "engine/platform/platform_events.h"
#include "engine/platform/pointer_collector.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/board/player_controller.h"
#include "game/config/firebase_config.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/game_core_logic.h"
#include "game/gameplay/game_mode_config.h"
#include "game/gameplay/start_hint.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "game/navigation/ui_view_name.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/external/note_data.h"
#include "rhythm/module/game_state_control_module.h"
#include "screens/ads/house_ad.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace Cadenzo {

namespace {
using RhythmTile::ExternalModule::NoteData;
using RhythmTile::ExternalModule::NoteType;

/// Seconds before a swipe tile reaches the line from which the bot flicks: the rules keep the flick for the tile
/// (well inside their swipe window), so the flick need not wait for the figure to be in place.
constexpr float kFlickLead = 0.6f;
/// Seconds before its end at which a held swipe tile is flicked.
constexpr float kHeldFlickLead = 0.12f;
/// Seconds before its end at which a hold may be left for the next tile.
constexpr float kHoldReleaseLead = 0.05f;
/// World units of trail a hold may have left when it is let go: half the tile's end threshold (0.4), so the hold
/// still completes with all its ticks and its flick. On a fast track the time lead alone leaves more than the
/// threshold, and the figure steps off before the end counts.
constexpr float kHoldReleaseDistance = 0.2f;

Engine::Camera* MainCamera(Engine::Scene& scene) {
    Engine::GameObject* object = scene.Find("Main Camera");
    return object ? object->GetComponent<Engine::Camera>() : nullptr;
}

/// The lane's x at `time` along a note: its own lane at its start, then its path.
float LaneX(const RhythmTile::Core::RhythmCore& core, int lane) {
    float value = 0;
    core.TryGetLaneValue(lane, value);
    return value;
}

float PathX(const RhythmTile::Core::RhythmCore& core, const NoteData& note, float time) {
    float previousTime = note.TimeAppears();
    float previousX = LaneX(core, note.LaneIndex());
    for (const auto& child : note.ChildNotes()) {
        const float x = LaneX(core, child.laneIndex);
        if (time <= child.timeAppears) {
            const float span = child.timeAppears - previousTime;
            const float t = span > 0 ? std::clamp((time - previousTime) / span, 0.f, 1.f) : 1.f;
            return previousX + (x - previousX) * t;
        }
        previousTime = child.timeAppears;
        previousX = x;
    }
    return previousX;
}

/// The views the bot closes on its way, each with the buttons that close it, in the order tried. The home prompts
/// (rating, tune box) are left to a player who answers them by hand.
struct Closer {
    std::string_view view;
    std::vector<std::string_view> buttons;
    bool homePrompt = false;
};
const std::vector<Closer>& Closers() {
    static const std::vector<Closer> closers = {
        {UIViewName::UITutorialPopup, {"GotIt"}},
        {UIViewName::UITouchSensitivity2, {"Confirm"}},
        {UIViewName::UIConfirmTouchSencivity, {"Cancel"}},
        {UIViewName::UIRateUs, {"Close"}, true},
        {UIViewName::UITuneBoxAd, {"Close", "Later"}, true},
        // The level-up card goes on, step by step, with a tap anywhere on it.
        {UIViewName::UILevelFeatureReward, {"Backdrop"}},
    };
    return closers;
}

/// The centre (window pixels, origin top left) of a button with that name that a tap would reach now.
std::optional<glm::vec2> Reachable(std::string_view name) {
    const float height = Engine::Canvas::RenderSize().y;
    for (const auto& b : Engine::EventSystem::ReachableButtons())
        if (b.name == name) return glm::vec2(b.center.x, height - b.center.y);
    return std::nullopt;
}

/// The button to tap now, if what is on top is something the bot closes.
std::optional<glm::vec2> ButtonInTheWay(bool homePrompts) {
    // An ad covers everything; it is closed once closing it loses nothing.
    if (HouseAd::ShowingFormat()) return HouseAd::DoneWatching() ? Reachable(HouseAd::kCloseButton) : std::nullopt;
    const std::vector<std::string> views = Driver::ShownViews();
    if (views.empty()) return std::nullopt;
    for (const Closer& closer : Closers()) {
        if (closer.homePrompt && !homePrompts) continue;
        if (views.back() != closer.view || !Driver::IsFullyShown(views.back())) continue;
        for (std::string_view button : closer.buttons)
            if (auto at = Reachable(button)) return at;
    }
    return std::nullopt;
}

bool BelongsTo(const NoteData& note, int figureIndex, bool duet) {
    if (!duet) return figureIndex == 0;
    return (note.LaneIndex() >= 3) == (figureIndex == 1);
}
}  // namespace

Bot::Finger& Bot::FingerOf(int figureIndex) {
    Finger& finger = _fingers[figureIndex];
    finger.id = 80 + figureIndex;
    return finger;
}

void Bot::Release() {
    auto& pointer = _host.Events().Collector();
    if (_tap.down) {
        pointer.FingerUp(_tap.id, _tap.at);
        _tap.down = false;
    }
    for (auto& [index, finger] : _fingers)
        if (finger.down) {
            pointer.FingerUp(finger.id, finger.at);
            finger.down = false;
        }
}

void Bot::DragHint() {
    auto& pointer = _host.Events().Collector();
    const glm::vec2 size = Engine::Canvas::RenderSize();
    const glm::vec2 at{size.x / 2, size.y * 0.75f};
    Finger& finger = FingerOf(9);
    switch (_hintFrames++ % 3) {
        case 0:
            finger.at = at;
            pointer.FingerDown(finger.id, at);
            finger.down = true;
            break;
        case 1:
            finger.at = at + glm::vec2(0, -2 * StartHint::kDragPixels);
            pointer.FingerMove(finger.id, finger.at);
            break;
        default:
            pointer.FingerUp(finger.id, finger.at);
            finger.down = false;
            break;
    }
}

bool Bot::CloseWhatIsInTheWay() {
    auto& pointer = _host.Events().Collector();
    if (_tap.down) {
        pointer.FingerUp(_tap.id, _tap.at);
        _tap.down = false;
        _tapPause = 10;  // the card starts to hide before the next look
        return true;
    }
    if (_tapPause > 0) {
        --_tapPause;
        return false;
    }
    const auto at = ButtonInTheWay(_closesHomePrompts);
    if (!at) return false;
    _tap.id = 91;  // clear of the figures' fingers and the driver's own taps
    _tap.at = *at;
    pointer.FingerDown(_tap.id, _tap.at);
    _tap.down = true;
    return true;
}

void Bot::BeforeFrame() {
    if (CloseWhatIsInTheWay()) return;
    const GameplayAssets* gameplay = _host.Gameplay();
    Engine::Scene* scene = _host.Runtime().Scenes().ActiveScene();
    if (!gameplay || !scene || scene->Name() != kGameplaySceneName) return;
    GameCoreLogic* logic = gameplay->coreLogic.get();
    auto* state = logic ? logic->GameStateControl() : nullptr;
    if (!state) return;
    if (const void* session = gameplay->flow->SongSessionContext(); session != _session) {
        _session = session;
        _flicked.clear();
    }
    const StartHint* hint = scene->FindObjectOfType<StartHint>();
    if (_hintFrames % 3 != 0 || (hint && hint->TakesDrag())) {
        if (_hintFrames % 3 == 0)
            for (auto& [index, finger] : _fingers)
                if (index != 9 && finger.down) {
                    _host.Events().Collector().FingerUp(finger.id, finger.at);
                    finger.down = false;
                }
        DragHint();
        return;
    }
    if (state->GetGameState() != RhythmTile::Module::GameState::Playing) return;
    std::vector<PlayerController*> figures;
    if (Engine::GameObject* board = scene->Find("Board")) board->GetComponentsInChildren<PlayerController>(figures);
    const bool duet = gameplay->modeConfig->gameMode == GameMode::Duet;
    for (PlayerController* figure : figures) {
        const int index = figure->PlayerId() - 1;
        if (index == 1 && !duet) continue;
        Drive(*figure, index, duet);
    }
}

void Bot::Drive(PlayerController& figure, int figureIndex, bool duet) {
    const GameplayAssets* gameplay = _host.Gameplay();
    RhythmTile::Core::RhythmCore* core = gameplay->coreLogic->RhythmCore();
    Engine::Scene* scene = _host.Runtime().Scenes().ActiveScene();
    Engine::Camera* camera = MainCamera(*scene);
    if (!core || !camera) return;
    const float now = core->CurrentTime();

    // The note to meet: a held one still running, else the earliest one not yet collected.
    const NoteData* target = nullptr;
    for (int i = 0; i < core->Notes().Count(); ++i) {
        auto* note = dynamic_cast<NoteData*>(core->GetNoteAt(i));
        if (!note || !BelongsTo(*note, figureIndex, duet)) continue;
        // A held swipe tile is kept to its very end until it has had its flick: at a low frame rate no frame may
        // fall between the flick and the release lead.
        const bool awaitsFlick = RhythmTile::ExternalModule::HasFlag(note->GetNoteType(), NoteType::Swipe) &&
                                 !_flicked.contains(note->Index());
        const float end = note->TimeAppears() + note->Duration();
        const bool released = awaitsFlick ? now > end
                                          : now > end - kHoldReleaseLead &&
                                                core->TimeToDistanceCentroid(end) - core->TimeToDistanceCentroid(now) <=
                                                    kHoldReleaseDistance;
        const bool held = note->Duration() > 0 && note->TimeAppears() <= now && !released;
        if (note->IsNoteCompleted() && !held) continue;
        if (!note->IsNoteCompleted() && note->TimeAppears() + std::max(note->Duration(), 0.f) < now - 0.3f) continue;
        if (note->Duration() > 0 && released) continue;
        target = note;
        break;
    }

    auto& pointer = _host.Events().Collector();
    Finger& finger = FingerOf(figureIndex);
    const glm::vec2 size = Engine::Canvas::RenderSize();
    const glm::vec2 home{duet ? size.x * (figureIndex == 0 ? 0.25f : 0.75f) : size.x / 2, size.y * 0.6f};
    if (!finger.down) {
        finger.at = home;
        pointer.FingerDown(finger.id, home);
        finger.down = true;
        return;
    }
    if (!target) return;

    // World units per window pixel; window y grows downward.
    const glm::vec3 a = camera->ScreenToWorld({0, 0});
    const glm::vec3 b = camera->ScreenToWorld({1, 1});
    const float perPixelX = std::fabs(b.x - a.x);
    const float perPixelY = std::fabs(b.y - a.y);
    const TouchConfig& touch = gameplay->modeConfig->touchConfig;
    const float factor = duet ? touch.dragSencitiveDuet : touch.dragSencitiveNormal;

    const bool swipe = RhythmTile::ExternalModule::HasFlag(target->GetNoteType(), NoteType::Swipe);
    const bool isLong = target->Duration() > 0;
    const float figureX = figure.GetTransform().Position().x;
    const float wantX =
        isLong && now >= target->TimeAppears() ? PathX(*core, *target, now) : LaneX(*core, target->LaneIndex());
    const float flickAt =
        isLong ? target->TimeAppears() + target->Duration() - kHeldFlickLead : target->TimeAppears() - kFlickLead;
    const bool aligned = std::fabs(wantX - figureX) < 0.02f;
    // The first swipe tile not yet met takes the flick, however many tiles come before it.
    const NoteData* nextSwipe = nullptr;
    for (int i = 0; i < core->Notes().Count() && !nextSwipe; ++i) {
        auto* note = dynamic_cast<NoteData*>(core->GetNoteAt(i));
        if (note && BelongsTo(*note, figureIndex, duet) && !note->IsNoteCompleted() && note->Duration() <= 0 &&
            RhythmTile::ExternalModule::HasFlag(note->GetNoteType(), NoteType::Swipe) &&
            note->TimeAppears() >= now - 0.1f)
            nextSwipe = note;
    }
    const bool holdingSwipe = swipe && isLong && now >= target->TimeAppears();
    const NoteData* flickFor = holdingSwipe ? (aligned && now >= flickAt ? target : nullptr)
                               : nextSwipe && nextSwipe->TimeAppears() - now <= kFlickLead ? nextSwipe
                                                                                           : nullptr;
    if (flickFor && !_flicked.contains(flickFor->Index())) {
        _flicked.insert(flickFor->Index());
        const float upPixels = (touch.swipeSencitive * 2 + 0.1f) / perPixelY;
        finger.at.y -= upPixels;
        pointer.FingerMove(finger.id, finger.at);
        return;
    }
    const float dxPixels = (wantX - figureX) / (perPixelX * factor);
    glm::vec2 next = finger.at + glm::vec2(dxPixels, 0);
    // A finger must stay on its own figure's pad: in duet each pad is one half of the screen.
    const float padLeft = duet && figureIndex == 1 ? size.x / 2 : 0.f;
    const float padRight = duet && figureIndex == 0 ? size.x / 2 : size.x;
    if (next.x < padLeft + 8 || next.x > padRight - 8 || finger.at.y < size.y * 0.2f) {
        // Out of room: lift and put the finger down again at home; a touch that begins moves nothing.
        pointer.FingerUp(finger.id, finger.at);
        finger.down = false;
        return;
    }
    if (std::fabs(dxPixels) < 1e-3f) return;
    finger.at = next;
    pointer.FingerMove(finger.id, finger.at);
}

}  // namespace Cadenzo
