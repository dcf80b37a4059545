/*
 * Shows a box with three ticks and, on the third, gives the player a song as a gift. BeforeShow
 * reads the box number and the closed action; LayoutBox puts the parts back to their starting look
 * and sets the ticks. At three the song is granted first and the animation follows: PerformGift
 * flies the waiting gift away, then ClaimGift plays the opening and reveals the song. _leaving
 * lets one way out win, either Hide with the closed action or PlaySongReward without it.
 */
#include "screens/progression/ui_tune_box_ad.h"

#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/online/remote_image_extension.h"
#include "game/player/user_data_profile.h"
#include "game/progression/game_data.h"
#include "game/progression/song_data.h"
#include "game/sound/game_sound.h"
#include "game/sound/sound_fx_general.h"

#include <algorithm>

namespace Cadenzo {

namespace {
SoundFXGeneral* Sounds() { return GameSound::GeneralSFX(); }
constexpr const char* kNoSong = "No song found to reward";
}  // namespace

// --- the tick ---

void UITuneBoxTick::SetValue(StateTuneBox value, bool force, bool playSound) {
    _value = value;
    if (_stateAd) _stateAd->SetActive(value == StateTuneBox::Ad);
    if (_stateTick) _stateTick->SetActive(value == StateTuneBox::Tick);
    // The old tween must end first, or it would go on scaling the mark after the reset below.
    if (_tweenPunchScale) _tweenPunchScale->Kill();
    if (!_punchScale) return;
    Engine::Transform& mark = _punchScale->GetTransform();
    mark.SetLocalScale(glm::vec3(0));
    if (value == StateTuneBox::Ad) return;
    // A forced tick appears at full size at once, with no tween and no sound.
    if (force) {
        mark.SetLocalScale(glm::vec3(1));
        return;
    }
    _tweenPunchScale = Engine::Tweens::Scale(mark, glm::vec3(1), 0.3f);
    // The same delay is used before the sound, so the tick is heard as the mark starts to grow.
    _tweenPunchScale->SetEase(Engine::Ease::OutBack).SetDelay(float(kTickDelaySeconds));
    if (playSound) PlaySoundTickAsync().Forget();
}

Engine::Task<> UITuneBoxTick::PlaySoundTickAsync() {
    co_await Engine::Delay(kTickDelaySeconds);
    if (SoundFXGeneral* sfx = Sounds()) sfx->PlayTuneBoxTick();
}

// --- the waiting gift ---

void UITuneBoxGiftIdle::OnEnable() {
    if (body) {
        Engine::GameObject& object = *body;
        // The resting place is read on each enable, and the bounce runs between it and
        // bounceHeight above it.
        const glm::vec2 at = object.GetTransform().EnsureRect().anchoredPosition;
        _tweenBody = Engine::Tweens::MoveAnchored(object, at + glm::vec2(0, bounceHeight), bounceDuration);
        _tweenBody->SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::Tween::LoopType::Yoyo);
    }
    Engine::Transform& self = GetGameObject().GetTransform();
    // Starts at one end of the swing, so the endless yoyo runs evenly from wiggleAngle to
    // -wiggleAngle and back.
    self.SetLocalEulerAngles({0, 0, wiggleAngle});
    _tweenRoot = Engine::Tweens::Value(this, wiggleAngle, -wiggleAngle, wiggleDuration,
                                       [&self](float angle) { self.SetLocalEulerAngles({0, 0, angle}); });
    _tweenRoot->SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::Tween::LoopType::Yoyo);
}

void UITuneBoxGiftIdle::OnDisable() {
    // Both tweens loop without end, so nothing but a kill stops them.
    if (_tweenBody) _tweenBody->Kill();
    if (_tweenRoot) _tweenRoot->Kill();
}

// --- the opening gift ---

Engine::Task<> UITuneBoxGiftClaim::PlayClaimGiftAnimation() {
    // Drop: from above the screen into place, with the fall sound as it lands.
    if (_box) {
        Engine::GameObject& box = *_box;
        // Read before the box is lifted, as this is where the drop has to end.
        const glm::vec2 rest = box.GetTransform().EnsureRect().anchoredPosition;
        auto* popup = box.GetComponentInParent<UITuneBoxAd>();
        const float height = popup ? popup->FlyHeight(rest.y) : UITuneBoxAd::kGiftFlyHeight;
        box.GetTransform().EnsureRect().anchoredPosition = rest + glm::vec2(0, height);
        auto drop = Engine::Tweens::MoveAnchored(box, rest, kDropSeconds);
        drop->SetEase(Engine::Ease::OutBounce).OnComplete([this] { PlaySoundGiftFall(); });
    }
    co_await Engine::Delay(kDropSeconds);
    co_await Engine::Delay(0.5);
    // Open: the lid flies off and the box punches.
    PlaySoundGiftOpen();
    if (_lid) {
        Engine::GameObject& lid = *_lid;
        const glm::vec2 at = lid.GetTransform().EnsureRect().anchoredPosition;
        Engine::Tweens::MoveAnchored(lid, at + glm::vec2(160, 260), kOpenSeconds)->SetEase(Engine::Ease::OutCubic);
        if (auto* group = lid.GetComponent<Engine::CanvasGroup>()) Engine::Tweens::Fade(*group, 0, kOpenSeconds);
    }
    // Two loops of half the time each: the box grows to 1.15 and is back at its old scale after
    // kOpenSeconds, when the wait below ends.
    if (_box)
        Engine::Tweens::Scale(_box->GetTransform(), glm::vec3(1.15f), kOpenSeconds / 2)
            ->SetEase(Engine::Ease::OutQuad)
            .SetLoops(2, Engine::Tween::LoopType::Yoyo);
    co_await Engine::Delay(kOpenSeconds);
}

void UITuneBoxGiftClaim::PlaySoundGiftFall() {
    if (SoundFXGeneral* sfx = Sounds()) sfx->PlayTuneBoxFall();
}

void UITuneBoxGiftClaim::PlaySoundGiftOpen() {
    if (SoundFXGeneral* sfx = Sounds()) sfx->PlayTuneBoxOpen();
}

// --- the popup ---

Engine::Task<> UITuneBoxAd::BeforeShow(Toolkit::UIView::ViewArgs args, Engine::CancellationToken) {
    // Cleared first, because Hide does nothing while it is set and may be called further down.
    _leaving = false;
    if (const int* value = args.TryGet<int>(0)) {
        // Zero stands for a full box: 0 becomes 3 and takes the gift path, while 1 and 2 stay as
        // they are.
        _tuneBoxIndex = *value == 0 ? 3 : *value;
        if (_fillImageGift) _fillImageGift->fillAmount = 0;
        if (_textMessage) _textMessage->SetText(_tuneBoxIndex > 2 ? MESSAGE_GIFT : MESSAGE_NORMAL);
        LayoutBox();
    }
    const auto* onClosed = args.TryGet<std::function<void()>>(1);
    if (!onClosed)
        Hide();
    else
        _onClosed = *onClosed;
    return Engine::Task<>::Completed();
}

// Undoes what an earlier gift run left behind, such as the faded canvas group and the visible
// reward, before it sets the new state.
void UITuneBoxAd::LayoutBox() {
    for (auto& object : _goHideInGift)
        if (object) object->SetActive(_tuneBoxIndex < 3);
    if (_giftClaim) _giftClaim->GetGameObject().SetActive(false);
    if (_goSongReward) _goSongReward->SetActive(false);
    if (_canvasGroup) _canvasGroup->alpha = 1;
    if (_giftIdle) _giftIdle->GetGameObject().SetActive(true);
    for (int i = 0; i < 3; ++i) {
        if (!_tunes[i]) continue;
        // Only the newest tick is animated. With index 2, the first tick is forced, the second
        // pops in with sound and the third shows Ad. With index 3, the third pops in silently.
        _tunes[i]->SetValue(i < _tuneBoxIndex ? UITuneBoxTick::StateTuneBox::Tick : UITuneBoxTick::StateTuneBox::Ad,
                            i + 1 != _tuneBoxIndex, i != 2);
    }
    if (_tuneBoxIndex == 3) {
        // Chosen and granted before the animation starts, so leaving halfway does not cost the
        // player the song.
        GetSongReward();
        PerformGift().Forget();
    }
}

void UITuneBoxAd::GetSongReward() {
    _songReward = nullptr;
    SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance();
    if (catalogue)
        _songReward =
            catalogue->GetSongRandomByWeight(GameData::Instance().GetWeightedRandomTuneBox(), GameMode::Single);
    if (!_songReward) {
        Engine::Log::Error(kNoSong);
        return;
    }
    Engine::Log::Info("GetSongReward: " + _songReward->songName);
    UserDataProfile& profile = UserDataProfile::Instance();
    profile.BuySong(_songReward->songId, GameMode::Single);
    profile.IncrementTuneBoxAdRewardClaimed();
    if (_textSongName) _textSongName->SetText(_songReward->songName);
    if (_single) _single->SetText(_songReward->author);
    ShowCover(*_songReward).Forget();
}

Engine::Task<> UITuneBoxAd::ShowCover(const SongConfig& song) {
    std::shared_ptr<Engine::Sprite> cover = co_await song.GetSongCoverAsync();
    // A cover that does not load leaves the image as it was.
    if (!cover || !cover->texture || !_imageSongCover) co_return;
    _imageSongCover->SetColor(Engine::Color::White());
    ShowSprite(*_imageSongCover, std::move(cover));
}

Engine::Task<> UITuneBoxAd::PerformGift() {
    if (_fillImageGift) {
        Engine::Image& fill = *_fillImageGift;
        co_await Engine::Tweens::Value(this, fill.fillAmount, 1, 0.1f, [&fill](float v) {
            fill.fillAmount = v;
        })->Completion();
    }
    if (SoundFXGeneral* sfx = Sounds()) sfx->PlayTuneBoxFly();
    if (!_giftIdle) co_return;
    Engine::GameObject& gift = _giftIdle->GetGameObject();
    const glm::vec2 at = gift.GetTransform().EnsureRect().anchoredPosition;
    auto fly = Engine::Tweens::MoveAnchored(gift, at + glm::vec2(0, FlyHeight(at.y)), 0.4f);
    // The claim starts when the flight completes, so the falling box does not appear while the
    // waiting gift is still on screen.
    fly->SetEase(Engine::Ease::InOutSine).OnComplete([this] { ClaimGift().Forget(); });
    co_await fly->Completion();
}

Engine::Task<> UITuneBoxAd::ClaimGift() {
    co_await Engine::Delay(0.3);
    if (_canvasGroup) Engine::Tweens::Fade(*_canvasGroup, 0, 0.3f)->SetEase(Engine::Ease::Linear);
    if (_giftClaim) {
        _giftClaim->GetGameObject().SetActive(true);
        co_await _giftClaim->PlayClaimGiftAnimation();
    }
    // With no song there is nothing to reveal, so the popup closes by itself once the opening has
    // played.
    if (!_songReward) {
        Engine::Log::Error(kNoSong);
        Hide();
        co_return;
    }
    if (_goSongReward) _goSongReward->SetActive(true);
    if (_canvasGroupSongReward) {
        _canvasGroupSongReward->alpha = 0;
        Engine::Tweens::Fade(*_canvasGroupSongReward, 1, 0.3f)->SetEase(Engine::Ease::Linear);
    }
}

float UITuneBoxAd::FlyHeight(float fromY) {
    // Half the gift's height at the most, in canvas units.
    constexpr float kGiftHalfHeight = 240;
    const Engine::Canvas* canvas = GetCanvas();
    const float halfHeight = canvas ? canvas->Size().y / 2 : 960;
    // The lower the gift rests, the farther it must fly to clear the top edge. With no canvas, a
    // gift at 0 needs 960 + 240 = 1200 units and one at -200 needs 1400; kGiftFlyHeight is the
    // least.
    return std::max(kGiftFlyHeight, halfHeight - fromY + kGiftHalfHeight);
}

void UITuneBoxAd::Hide() {
    // A second tap while the popup fades out would lead on to the result screen twice.
    if (_leaving) return;
    // Set before the closed action runs, so a call back into Hide from that action returns at
    // once.
    _leaving = true;
    if (_onClosed) _onClosed();
    UIView::Hide();
}

void UITuneBoxAd::PlaySongReward() {
    // Shares the flag with Hide, so a tap on play during closing does not start the song.
    if (_leaving) return;
    if (!_songReward) {
        Engine::Log::Error(kNoSong);
        Hide();
        return;
    }
    _leaving = true;
    // Starting the song replaces every view without this popup's Hide: the close action does not run.
    SongData::PlaySongOffList(*_songReward, GameMode::Single, "tunebox");
}

}  // namespace Cadenzo
