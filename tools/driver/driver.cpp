/*
 * Runs the game from text commands: each line is split into words, looked up in a table of lambdas
 * that the constructor fills, and answered with one line of JSON. Commands act through the host's
 * event collector, the view router or the ad and song helpers, and those that need the game to
 * react then run one or more frames. Every frame goes through OneFrame, which paces the clock,
 * lets the bot act and decides about drawing before the host advances. Reporting commands return
 * bare JSON members, without outer braces, for Execute to place after the ok flag. Failures are
 * thrown from wherever they occur and become an error answer in Execute alone.
 */
#include "driver.h"
#include "app/gameplay_scene.h"
#include "game/catalogue/song_config.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/game_core_logic.h"
#include "game/gameplay/game_mode_config.h"
#include "game/gameplay/score_caculator_module.h"
#include "game/gameplay/start_hint.h"
#include "game/gameplay/ui_gameplay_module.h"
#include "game/progression/song_data.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/module/audio_rhythm_module.h"
#include "rhythm/module/game_state_control_module.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/string_util.h"
#include "engine/core/text_format.h"
#include "engine/graphics/renderer.h"
#include "engine/net/http.h"
#include "engine/platform/app_events.h"
#include "engine/platform/platform_events.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "game/ads/ad_helper.h"
#include "game/ads/app_open_ad_manager.h"
#include "game/catalogue/song_config.h"
#include "game/config/firebase_config.h"
#include "game/gameplay/game_stats.h"
#include "game/navigation/bottom_menu_item_type.h"
#include "game/navigation/game_ui_manager.h"
#include "game/navigation/shop_minimal_popup_args.h"
#include "game/navigation/trial_popup_data.h"
#include "game/navigation/tutorial_type.h"
#include "game/navigation/ui_view_name.h"
#include "game/navigation/yes_no_popup_data.h"
#include "game/progression/level_reward_data.h"
#include "kit/views/ui_view.h"
#include "kit/views/ui_view_adapter.h"
#include "kit/views/ui_view_manager.h"
#include "screens/ads/house_ad.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace Cadenzo {

namespace {
// Numbers are read as the engine reads them: the same on every machine, whatever its locale.
bool IsNumber(const std::string& text) {
    const std::optional<float> value = Engine::TryParseFloat(text);
    // Should the text parse to an infinity or a NaN, it still counts as no number, so `tap` looks
    // for a button of that name instead of touching a point that cannot exist.
    return value && std::isfinite(*value);
}

// Throws where IsNumber would say no, so callers need no fallback value. Those that want an
// integer cast the result, which drops the fraction: "2.9" becomes 2.
float ParseNumber(const std::string& text) {
    const std::optional<float> value = Engine::TryParseFloat(text);
    if (!value || !std::isfinite(*value)) throw CommandError{"'" + text + "' is not a number"};
    return *value;
}

// The home tab whose screen this view is, if it is one.
std::optional<BottomMenuItemType> TabOfView(const std::string& view) {
    // Goes through the enum's own name table, so a new tab is found here without a change as long
    // as ViewNameOfTab knows its view.
    for (const auto& [tab, name] : Engine::EnumNames<BottomMenuItemType>::values)
        if (ViewNameOfTab(tab) == view) return tab;
    return std::nullopt;
}

// Takes 0 up to and including one day, 86400 seconds.
double ParseSeconds(const std::string& text) {
    const std::optional<double> value = Engine::TryParseDouble(text);
    // Written as !(value >= 0) and not as value < 0 because every comparison with NaN is false:
    // this form refuses NaN, the other would let it pass. The upper bound keeps out infinity and
    // keeps the frame count small enough to round; a day at 60 fps is 5,184,000 frames.
    if (!value || !(*value >= 0) || *value > 24 * 3600) throw CommandError{"'" + text + "' is not a number of seconds"};
    return *value;
}
}  // namespace

// A draw interval below 1 is raised to 1, since OneFrame takes a remainder by it and zero would
// divide. Each table entry pairs the least number of arguments with the code to run. Execute
// checks that number first, so a lambda may index that many words freely but must test the size
// before it reads an optional one. The lambdas capture `this`, so the table is valid only while
// the Driver stays at its address.
Driver::Driver(GameHost& host)
    : _host(host), _frame(1.0 / host.GetOptions().fps), _drawEvery(std::max(1, host.GetOptions().drawEvery)) {
    // Runs many frames of the normal length: at 60 fps, `wait 2` runs 120.
    _commands["wait"] = {1, [this](const Words& w) {
                             Frames(ParseSeconds(w[1]));
                             return std::string();
                         }};
    // Runs one single frame that lasts the whole time: `stall 2` makes the game step two seconds
    // at once.
    _commands["stall"] = {1, [this](const Words& w) {
                              OneFrame(ParseSeconds(w[1]));
                              return std::string();
                          }};
    // Runs no frame, so asking twice in a row does not move the game on.
    _commands["state"] = {0, [this](const Words&) { return State(); }};
    // The word "hint" is reserved: it waits for the start hint to accept a drag, while any other
    // word is taken as a view's identifier.
    _commands["until"] = {1, [this](const Words& w) {
                              const double limit = w.size() >= 3 ? ParseSeconds(w[2]) : 60.0;
                              const std::string& view = w[1];
                              // The condition is tested before any frame runs, so a view that is
                              // already up returns at once. The time counted is game time, one
                              // frame length per turn, not time on the wall.
                              for (double waited = 0; view == "hint" ? !HintTakesDrag() : !IsFullyShown(view);
                                   waited += _frame) {
                                  // Comes after the view test, so a view that arrives in the last
                                  // frame allowed still counts. With a limit of 0 the command is a
                                  // plain check: it passes or throws without running a frame.
                                  if (waited >= limit)
                                      throw CommandError{"'" + view + "' was not shown within " +
                                                         (w.size() >= 3 ? w[2] : std::string("60")) + " s"};
                                  OneFrame(_frame);
                              }
                              return std::string();
                          }};
    _commands["touch"] = {4, [this](const Words& w) {
                              // The words are id, phase, x and y. All the numbers are read before
                              // anything reaches the collector, so a bad one leaves the pointer
                              // state as it was.
                              const int id = static_cast<int>(ParseNumber(w[1]));
                              const glm::vec2 at{ParseNumber(w[3]), ParseNumber(w[4])};
                              auto& pointer = _host.Events().Collector();
                              if (w[2] == "down")
                                  pointer.FingerDown(id, at);
                              else if (w[2] == "move")
                                  pointer.FingerMove(id, at);
                              else if (w[2] == "up")
                                  pointer.FingerUp(id, at);
                              else
                                  throw CommandError{"touch takes down, move or up"};
                              // Each touch event gets a frame of its own, so a down and the up
                              // sent after it reach the game in separate frames. A wrong phase has
                              // thrown by now and costs no frame.
                              OneFrame(_frame);
                              return std::string();
                          }};
    _commands["tap"] = {1, [this](const Words& w) {
                            glm::vec2 at;
                            // Two numbers are a pixel; anything else is a button's name or text, spaces included.
                            if (w.size() == 3 && IsNumber(w[1]) && IsNumber(w[2])) {
                                at = {ParseNumber(w[1]), ParseNumber(w[2])};
                            } else {
                                // Uses the raw rest of the line, because splitting into words
                                // would lose the exact spacing inside a button's text. Trim
                                // removes only what surrounds it. If no button matches, this
                                // throws before a finger goes down, so none is left on the screen.
                                at = FindButton(std::string(Engine::Trim(_rest)));
                            }
                            auto& pointer = _host.Events().Collector();
                            const int id = 90;  // clear of the fingers a scenario drives by hand
                            pointer.FingerDown(id, at);
                            // Keeps the finger down for one whole frame; the frame after the lift
                            // lets the game react before the answer goes out.
                            OneFrame(_frame);
                            pointer.FingerUp(id, at);
                            OneFrame(_frame);
                            return std::string();
                        }};
    _commands["type"] = {1, [this](const Words& w) {
                             // The text as written, inner spaces and all.
                             _host.Events().Collector().Text(_rest);
                             OneFrame(_frame);
                             return std::string();
                         }};
    _commands["background"] = {0, [this](const Words&) {
                                   // This command does not end the pause itself: it sets it, runs
                                   // one frame under it and returns. `foreground` is its
                                   // counterpart.
                                   Engine::AppEvents::SetPaused(true);
                                   OneFrame(_frame);
                                   return std::string();
                               }};
    _commands["foreground"] = {0, [this](const Words&) {
                                   Engine::AppEvents::SetPaused(false);
                                   OneFrame(_frame);
                                   return std::string();
                               }};
    // Opens a screen as its openers do, for pictures of screens the flow does not reach yet: a home tab as the
    // bottom bar opens it (under its bars, never over a song), the message popups with sample texts, the calibration
    // scene over home, any other view with an optional number as its data.
    _commands["show"] = {
        1, [this](const Words& w) {
            GameUIManager* router = GameUIManager::Instance();
            if (!router) throw CommandError{"the router has not started"};
            // Tabs are tested first because they go through the router's tab navigation and not
            // through PushView. The last two cases of this chain take any view not named above
            // them, with an int or nothing as data, so a view that needs data of another kind must
            // have its case before them.
            if (const std::optional<BottomMenuItemType> tab = TabOfView(w[1])) {
                const Engine::Scene* scene = _host.Runtime().Scenes().ActiveScene();
                if (scene && scene->Name() == kGameplaySceneName)
                    throw CommandError{"'" + w[1] + "' is a home tab; it does not open over a song"};
                router->MoveToMainUINavigation(*tab, {});
            } else if (w[1] == GameUIManager::kTouchSensitivityScene) {
                // The calibration scene as the home screen's queued action opens it.
                router->ShowTouchSensitivitySceneAtHome();
            } else if (w[1] == UIViewName::UIMessagePopup) {
                router->ShowRetryConnectionPopup([] {});
            } else if (w[1] == UIViewName::UIMessageYesNoPopup) {
                UIMessageYesNoPopup::UIData data{"This song could not be loaded. Try again?", "RETRY", "LATER", {}, {}};
                router->PushView(w[1], {std::move(data)});
            } else if (w[1] == UIViewName::UITuneBoxAd) {
                // The day's count, and a close action as the result road gives.
                const int count = w.size() >= 3 ? static_cast<int>(ParseNumber(w[2])) : 1;
                // The empty lambda is wrapped in std::function<void()> by hand so that the
                // argument has that type. A bare lambda would have a closure type of its own,
                // which a receiver cannot name.
                router->PushView(w[1], {count, std::function<void()>([] {})});
            } else if (w[1] == UIViewName::UILevelFeatureReward) {
                // A sample level row: coins, a skin, skip-it items and duet mode.
                LevelRewardData row{w.size() >= 3 ? static_cast<int>(ParseNumber(w[2])) : 3,
                                    9,
                                    FeatureLevel::DualMode,
                                    {RewardData{GameItemType::COIN, 1500, {}, false},
                                     RewardData{GameItemType::SKIN, 0, "skin_robo", false},
                                     RewardData{GameItemType::SKIPIT, 2, {}, false}}};
                router->PushView(w[1], {std::move(row)});
            } else if (w[1] == UIViewName::UITrialSongPopup) {
                // A sample coin-locked song: the offer of tier N, or with "reward" the reward step.
                static const SongConfig song = [] {
                    // The sample is static: it is built at the first use and lives until the
                    // program ends, so the popup data may refer to it after this command has
                    // returned.
                    SongConfig s;
                    s.songId = "sample";
                    s.songName = "Ember Road";
                    s.author = "Kite Radio";
                    s.difficulty = SongDifficulty::hard;
                    s.unlockType = "gold";
                    s.unlockValue = 2500;
                    // The fields are filled in by hand, so the step that follows deserialising is
                    // called by hand as well, once they are all set.
                    s.OnRecordDeserialize();
                    return s;
                }();
                if (w.size() >= 3 && w[2] == "reward") {
                    // A trial play of four stars (three and the gold medal).
                    auto stats = std::make_shared<GameStats>();
                    for (int i = 0; i < 4; ++i) stats->CollectStar();
                    stats->AddScoreWithoutMul(48210);
                    router->PushView(w[1], {TrialPopupData::CreateTrialRewardStep(song, std::move(stats), [] {})});
                } else {
                    // Without a third word the tier is 0. A word that is neither "reward" nor a
                    // number throws in ParseNumber before anything is pushed.
                    router->PushView(
                        w[1], {TrialPopupData::CreateTrialStep(song, w.size() >= 3 ? int(ParseNumber(w[2])) : 0)});
                }
            } else if (w[1] == UIViewName::UITutorialPopup) {
                // The cards named by number (1 single, 2 long, 3 curve, 4 swipe), shown one after another.
                UITutorialPopup::TutorialList cards;
                // Starts at 2 because word 0 is the command and word 1 the view: with "1 3" after
                // the view's name the list holds two cards, single and then curve. With no numbers
                // an empty list is pushed.
                for (std::size_t i = 2; i < w.size(); ++i)
                    cards.push_back(static_cast<UITutorialPopup::TutorialType>(static_cast<int>(ParseNumber(w[i]))));
                router->PushView(w[1], {std::move(cards)});
            } else if (w[1] == UIViewName::UIShopMinimalPopup) {
                // The coin packs as the revive opens them, or with "skipit" the skip-it packs.
                const bool coins = w.size() < 3 || w[2] != "skipit";
                // Only the exact word "skipit" selects the other packs; any other third word still
                // opens the coin packs.
                router->PushView(w[1], {UIShopMinimalPopup::MinimalPopupArgs{coins, [] {}}});
            } else if (w[1] == UIViewName::UIAdBreak) {
                // The action that would show the interstitial once the countdown ends.
                router->PushView(w[1], {std::function<void()>([] {})});
            } else if (w[1] == UIViewName::UIRateUs || w[1] == UIViewName::UIFeedback ||
                       w[1] == UIViewName::UIGuidingDuetMode) {
                router->PushView(w[1], {std::function<void()>([] {})});
            } else if (w.size() >= 3) {
                router->PushView(w[1], {static_cast<int>(ParseNumber(w[2]))});
            } else {
                router->PushView(w[1], {});
            }
            // One frame opens the screen but need not finish showing it; `until` with the view's
            // name waits for that.
            OneFrame(_frame);
            return std::string();
        }};
    // Asks for an ad as the game's screens do (their buttons come later): "interstitial" (unpaced), "break" (the
    // end-of-song road: pacing, then the ad break), "rewarded" (the ad rules) or "app_open". The ad's close button is
    // HouseAd::kCloseButton.
    _commands["ad"] = {1, [this](const Words& w) {
                           if (w[1] == "interstitial")
                               AdHelper::ShowInterstitialAd(AdContext::Empty());
                           else if (w[1] == "break")
                               AdHelper::ShowInterstitialAdWithBreakAd(AdContext::Empty()).Forget();
                           else if (w[1] == "rewarded")
                               AdHelper::ShowRewardedAd(AdContext::Empty());
                           else if (w[1] == "app_open" && AppOpenAdManager::Instance()) {
                               // The app-open rule reads the remote switch.
                               if (!FirebaseConfig::Instance())
                                   throw CommandError{"the remote configuration has not loaded yet"};
                               AppOpenAdManager::Instance()->ShowAd(OpenAdPlacement::OpenApp);
                           } else
                               throw CommandError{"ad takes interstitial, break, rewarded or app_open"};
                           // The break road above is started and not waited for, so its ad may
                           // come some frames after this answer.
                           OneFrame(_frame);
                           return std::string();
                       }};
    _commands["songs"] = {0, [](const Words&) { return Songs(); }};
    // Both arguments are required; the mode has no default.
    _commands["start"] = {2, [this](const Words& w) {
                              StartSong(w[1], w[2]);
                              return std::string();
                          }};
    _commands["bot"] = {1, [this](const Words& w) {
                            // "play" plays the songs and closes the ads and in-song cards, but leaves the
                            // rating prompt and the tune box to whoever drives.
                            if (w[1] == "on" || w[1] == "play") {
                                const bool homePrompts = w[1] == "on";
                                // A bot's handling of the home prompts is fixed when it is built,
                                // so going from `on` to `play` or back takes a new one. Release
                                // has to come before the reset, or the fingers the old bot holds
                                // would stay down with nobody to lift them. Repeating the current
                                // mode keeps the running bot and what it remembers.
                                if (_bot && _bot->ClosesHomePrompts() != homePrompts) {
                                    _bot->Release();
                                    _bot.reset();
                                }
                                if (!_bot) _bot = std::make_unique<Bot>(_host, homePrompts);
                            } else if (w[1] == "off") {
                                // The same order as above: lift the fingers first, then drop the
                                // bot. With no bot running, `off` does nothing and still succeeds.
                                if (_bot) _bot->Release();
                                _bot.reset();
                            } else {
                                throw CommandError{"bot takes on, play or off"};
                            }
                            // No frame runs here; a new bot first acts in the frame that the next
                            // command runs.
                            return std::string();
                        }};
    _commands["shot"] = {1, [this](const Words& w) {
                             std::string error;
                             // Renders anew before reading the picture, because with a draw
                             // interval above 1 the latest frame may have run without being drawn.
                             _host.GetRenderer().Render();
                             if (!_host.GetRenderer().Screenshot(w[1], error)) throw CommandError{error};
                             return std::string();
                         }};
}

// Collects the views that exist and are showing, each with its canvas's sort key, then sorts and
// keeps only the names. The last name is therefore the topmost view. Without a view manager the
// list is empty.
std::vector<std::string> Driver::ShownViews() {
    struct Shown {
        Engine::SortKey key;
        std::size_t index;
        std::string name;
    };
    std::vector<Shown> shown;
    if (auto* manager = Toolkit::UIView::UIViewManager::Instance()) {
        const auto& adapters = manager->ViewAdapters();
        for (std::size_t i = 0; i < adapters.size(); ++i) {
            auto* view = adapters[i]->View();
            if (!view || !adapters[i]->IsShowing()) continue;
            Engine::Canvas* canvas = view->ViewCanvas();
            // A view without a canvas gets a default key and is sorted by that, so it is still
            // listed.
            shown.push_back({canvas ? canvas->Key() : Engine::SortKey{}, i, adapters[i]->AssetIdentifier()});
        }
    }
    // Bottom to top: as they draw, and in the order they were registered where they draw alike.
    std::ranges::stable_sort(shown, [](const Shown& a, const Shown& b) {
        // The pair compares layers first and looks at the order only within one layer: layer 0,
        // order 50 comes before layer 1, order 2.
        return std::pair(a.key.layer, a.key.order) < std::pair(b.key.layer, b.key.order);
    });
    std::vector<std::string> names;
    names.reserve(shown.size());
    for (auto& s : shown) names.push_back(std::move(s.name));
    return names;
}

// The first adapter with this identifier decides. An unknown name gives false just as a view still
// on its way does, so `until` with a misspelt name runs to its limit instead of failing at once.
bool Driver::IsFullyShown(const std::string& view) {
    auto* manager = Toolkit::UIView::UIViewManager::Instance();
    if (!manager) return false;
    for (const auto& adapter : manager->ViewAdapters())
        if (adapter->AssetIdentifier() == view)
            return adapter->View() && adapter->ViewStatus() == Toolkit::UIView::ViewState::Showed;
    return false;
}

// Matches the whole name or the whole text, case included. Where several buttons match, the first
// in the event system's list wins.
glm::vec2 Driver::FindButton(const std::string& wanted) const {
    // Button centres and touch points count y from opposite edges of the screen, so y is flipped:
    // with a height of 1920, a centre at 400 becomes a touch at 1520.
    const float height = Engine::Canvas::RenderSize().y;
    for (const auto& b : Engine::EventSystem::ReachableButtons())
        if (b.name == wanted || b.text == wanted) return {b.center.x, height - b.center.y};
    // The list holds what can be reached at this moment and nothing here waits, so a scenario
    // should use `until` before it taps a button on a screen that is still opening.
    throw CommandError{"no button '" + wanted + "' can be reached now"};
}

// Builds one ordered object, so the members come out in the order they are added here.
std::string Driver::State() const {
    nlohmann::ordered_json state;
    auto* scene = _host.Runtime().Scenes().ActiveScene();
    state["scene"] = scene ? nlohmann::ordered_json(scene->Name()) : nlohmann::ordered_json();
    // ordered_json keeps its members in a vector, so adding a key can move the earlier ones and
    // leave a reference to them dangling. Each of the references `views`, `texts` and `buttons` is
    // used only until the next key is added; keep it that way when adding members.
    auto& views = state["views"] = nlohmann::ordered_json::array();
    for (const std::string& name : ShownViews()) views.push_back(name);
    auto& texts = state["texts"] = nlohmann::ordered_json::array();
    std::vector<Engine::Graphic*> graphics;
    for (Engine::Canvas* canvas : Engine::Canvas::All()) {
        // One buffer serves all the canvases, so it is emptied before each of them is collected.
        graphics.clear();
        canvas->CollectGraphics(graphics);
        for (Engine::Graphic* g : graphics) {
            auto* label = dynamic_cast<Engine::Label*>(g);
            // Leaves out labels a player could not see: disabled ones and those whose own colour
            // is fully transparent.
            if (!label || !label->IsActiveAndEnabled() || label->GetColor().a <= 0) continue;
            // A label with an opaque colour is still invisible when its canvas group has faded to
            // zero, so the group's alpha is tested separately.
            if (Engine::CanvasGroup::Of(label->GetGameObject()).alpha <= 0) continue;
            const std::string text = label->PlainText();
            if (!text.empty()) texts.push_back(text);
        }
    }
    auto& buttons = state["buttons"] = nlohmann::ordered_json::array();
    // The same flip as in FindButton, so the x and y reported here can be given straight to `tap`
    // or `touch`. They are rounded to whole pixels.
    const float height = Engine::Canvas::RenderSize().y;
    for (const auto& b : Engine::EventSystem::ReachableButtons())
        buttons.push_back({{"name", b.name},
                           {"text", b.text},
                           {"x", std::lround(b.center.x)},
                           {"y", std::lround(height - b.center.y)}});
    if (auto format = HouseAd::ShowingFormat())
        state["ad"] = std::string(Sdk::ToString(*format));
    else
        state["ad"] = nullptr;
    // SongState returns JSON as text, possibly the bare word null. Parsing it nests it as a value;
    // assigning the text would add a quoted string.
    state["song"] = nlohmann::ordered_json::parse(SongState());
    std::string text = state.dump();
    // Cuts off the first and last character, the outer braces: {"a":1} becomes "a":1, which
    // Execute can put after its own first member.
    return text.substr(1, text.size() - 2);
}

bool Driver::HintTakesDrag() const {
    auto* scene = _host.Runtime().Scenes().ActiveScene();
    // With no active scene or no hint in it the answer is false, so `until hint` simply goes on
    // waiting while the song's scene loads.
    const StartHint* hint = scene ? scene->FindObjectOfType<StartHint>() : nullptr;
    return hint && hint->TakesDrag();
}

namespace {
/// The catalogue once its table has arrived. Its views are built at the first query and never again, so asking
/// before the table is in (a slow server) would leave them empty for the whole launch.
SongDataConfigAsset& LoadedCatalogue() {
    auto* catalogue = SongDataConfigAsset::Instance();
    if (!catalogue || catalogue->Items().empty()) throw CommandError{"the catalogue is not loaded yet"};
    return *catalogue;
}
}  // namespace

std::string Driver::Songs() {
    nlohmann::ordered_json answer;
    auto& songs = answer["songs"] = nlohmann::ordered_json::array();
    for (const SongConfig* song : LoadedCatalogue().AllSongConfigs()) {
        nlohmann::ordered_json modes = nlohmann::ordered_json::array({"single"});
        // Duet is offered only where the song has data for it, the same test that StartSong makes
        // before it accepts the mode.
        if (song->HasDataAtMode(GameMode::Duet)) modes.push_back("duet");
        songs.push_back({{"id", song->songId}, {"name", song->songName}, {"modes", modes}});
    }
    std::string text = answer.dump();
    // Drops the outer braces for Execute, as State does.
    return text.substr(1, text.size() - 2);
}

void Driver::StartSong(const std::string& id, const std::string& modeName) {
    // Every check comes before PlaySong, so a refused start changes nothing in the running game.
    const SongConfig* song = LoadedCatalogue().GetSongConfig(id);
    if (!song) throw CommandError{"no song '" + id + "'"};
    if (modeName != "single" && modeName != "duet") throw CommandError{"start takes single or duet"};
    // Only two names get past the check above, so whatever is not "duet" is "single" here.
    const GameMode mode = modeName == "duet" ? GameMode::Duet : GameMode::Single;
    if (!song->HasDataAtMode(mode)) throw CommandError{"song '" + id + "' has no " + modeName + " chart"};
    SongData::PlaySong(*song, mode, "home", -1, false);
    // Only one frame follows, so a good answer means that the start was asked for. The "song"
    // member of `state` tells how far it has come.
    OneFrame(_frame);
}

// Returns a complete JSON value as text: an object during a run, or null when there is no session
// or it has no song yet.
std::string Driver::SongState() const {
    const GameplayAssets* gameplay = _host.Gameplay();
    const SongSessionContext* session = gameplay && gameplay->flow ? gameplay->flow->SongSessionContext() : nullptr;
    if (!session || !session->SongConfig()) return "null";
    nlohmann::ordered_json song;
    song["id"] = session->SongConfig()->SongId();
    song["mode"] = Engine::EnumToString(session->GetGameMode());
    song["rule"] = Engine::EnumToString(session->GetGameRule());
    // From here on each part is tested by itself, since a session can exist before its logic,
    // clock, audio or scoring does. A missing part gives 0 or "None", so those keys are there in
    // every answer; only "drag" is left out when there is no mode configuration.
    const GameCoreLogic* logic = gameplay->coreLogic.get();
    // Indexed by the number of the game state, so the names must stand in the enum's order, and a
    // new state needs its name here.
    static constexpr const char* kStates[] = {"None", "Inited", "Playing", "Paused", "End"};
    const auto* state = logic ? logic->GameStateControl() : nullptr;
    song["state"] = state ? kStates[static_cast<int>(state->GetGameState())] : "None";
    const auto* core = logic ? logic->RhythmCore() : nullptr;
    song["time"] = core ? core->CurrentTime() : 0.f;
    const auto* audio = logic ? logic->AudioRhythmModule() : nullptr;
    // The position of the sound itself, beside the rhythm core's clock in "time"; the difference
    // between the two shows how far they are apart.
    song["audioTime"] = audio && audio->AudioSource() ? audio->AudioSource()->Time() : 0.f;
    const GameStats& stats = session->GetGameStats();
    song["score"] = stats.ScoreInt();
    const ScoreProfile* profile = gameplay->scoring ? gameplay->scoring->ScoreProfileInUse() : nullptr;
    song["maxScore"] = profile ? profile->MaxScore : 0;
    song["multiplier"] = stats.Multiplier();
    song["stars"] = stats.StarCollected();
    song["hearts"] = session->GetGameMeta().HeartCount();
    // The factor a sideways drag of this run moves its figures by.
    if (const GameModeConfig* mode = gameplay->modeConfig.get())
        song["drag"] = session->GetGameMode() == GameMode::Duet ? mode->touchConfig.dragSencitiveDuet
                                                                : mode->touchConfig.dragSencitiveNormal;
    return song.dump();
}

void Driver::OneFrame(double seconds) {
    // A request or a sound decoding on a worker takes real time: the virtual clock must not run past it.
    _pacer.BeforeFrame(seconds, Engine::Http::OpenRequestCount() > 0 || Engine::AudioClip::PendingLoads() > 0);
    // The bot acts before the host runs the frame, so the touches it makes are already in place
    // when that frame begins.
    if (_bot) _bot->BeforeFrame();
    // The counter goes up before the test: with an interval of 3, frames 3, 6 and 9 are drawn;
    // with 1, every frame is. The other frames still run in full game time.
    _host.GetRenderer().SetDrawing(++_framesRun % _drawEvery == 0);
    // Throwing here also breaks off the loops of `wait` and `until`, which would otherwise go on
    // asking a game that has quit for frames.
    if (!_host.RunFrame(seconds)) throw CommandError{"the game has quit"};
}

void Driver::Frames(double seconds) {
    // Rounds to the nearest whole frame. At 60 fps, 0.05 s gives 3 frames, 0.01 s (0.6 of a frame)
    // gives 1, and 0.005 s (0.3) gives none.
    const long frames = std::lround(seconds / _frame);
    for (long i = 0; i < frames; ++i) OneFrame(_frame);
}

// Runs one command line and returns its answer. CommandError and standard exceptions end here as
// an answer with "ok" false, so a failed command does not stop the ones after it.
std::string Driver::Execute(const std::string& line) {
    std::istringstream in(line);
    Words words;
    for (std::string w; in >> w;) words.push_back(w);
    // What follows the command word and the one space or tab after it, up to the end of the line.
    _rest.clear();
    if (!words.empty()) {
        // The first word is the first thing in the line that is not a space, so this finds the
        // word itself even after leading spaces. For "type  a b" with two spaces, `at` is 4 and
        // the rest begins at 5, which keeps the second space.
        const std::size_t at = line.find(words[0]) + words[0].size();
        // The limit matters for a command with nothing after it: for "state", at + 1 is 6 in a
        // line of 5 characters, and substr would throw. Held to 5, it gives an empty rest.
        _rest = line.substr(std::min(line.size(), at + 1));
        while (!_rest.empty() && (_rest.back() == '\r' || _rest.back() == '\n')) _rest.pop_back();
    }
    nlohmann::ordered_json answer;
    try {
        if (words.empty()) throw CommandError{"empty command"};
        auto it = _commands.find(words[0]);
        if (it == _commands.end()) throw CommandError{"unknown command '" + words[0] + "'"};
        // The command word itself is not counted: a bare `tap` has one word, so 0 arguments
        // against the 1 it needs.
        if (static_cast<int>(words.size()) - 1 < it->second.minWords)
            throw CommandError{"'" + words[0] + "' needs " + std::to_string(it->second.minWords) + " argument(s)"};
        const std::string members = it->second.run(words);
        // The members are joined in as text without being checked, so a command must return either
        // nothing or well-formed members without outer braces.
        return members.empty() ? "{\"ok\":true}" : "{\"ok\":true," + members + "}";
    } catch (const CommandError& e) {
        // Stays set once a command has failed; a later success in this method does not clear it.
        _failed = true;
        answer["ok"] = false;
        answer["error"] = e.message;
    } catch (const std::exception& e) {
        // Catches what the engine, the JSON library or the standard library throws, so that it too
        // is reported as a failed command.
        _failed = true;
        answer["ok"] = false;
        answer["error"] = e.what();
    }
    return answer.dump();
}

}  // namespace Cadenzo
