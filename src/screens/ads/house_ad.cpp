#include "screens/ads/house_ad.h"

#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/catalogue/song_data_config_asset.h"
#include "game/online/remote_image_extension.h"
#include "screens/ads/mediation_debugger.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace Cadenzo {

namespace {
void ShowCover(HouseAd& ad, std::shared_ptr<Engine::Sprite> sprite) {
    if (!sprite || !sprite->texture || !ad.cover) return;
    ShowSprite(*ad.cover, std::move(sprite));
    ad.cover->SetColor(Engine::Color::White());
    if (ad.placeholder) ad.placeholder->SetActive(false);
}

// The ad may be closed before the cover arrives: it is held weakly across the wait.
Engine::Task<> LoadCover(Engine::Handle<HouseAd> ad, const SongConfig* song) {
    auto sprite = co_await song->GetSongCoverAsync();
    if (HouseAd* shown = ad.Get()) ShowCover(*shown, std::move(sprite));
}

// A song with a cover, so the ad shows a picture of what it offers; any song when none has one.
const SongConfig* PickSong(const SongDataConfigAsset::SongList& songs) {
    std::vector<const SongConfig*> withCover;
    for (const SongConfig* song : songs)
        if (song && !song->songCover.empty()) withCover.push_back(song);
    if (withCover.empty()) withCover = songs;
    if (withCover.empty()) return nullptr;
    return withCover[static_cast<std::size_t>(Engine::Random::Shared().Range(0, static_cast<int>(withCover.size())))];
}
}  // namespace

std::optional<Sdk::AdFormat> HouseAd::ShowingFormat() {
    if (HouseAd* ad = _current.Get(); ad && !ad->_closed) return ad->_show.format;
    return std::nullopt;
}

bool HouseAd::DoneWatching() {
    HouseAd* ad = _current.Get();
    if (!ad || ad->_closed || ad->_elapsed < ad->_show.closableAfter) return false;
    return ad->_show.format != Sdk::AdFormat::Rewarded || ad->_rewarded;
}

HouseAd& HouseAd::Open(Engine::GameObject& parent, Sdk::HouseAdShow show) {
    HouseAd& ad = BuildHouseAd(parent);
    ad._show = std::move(show);
    _current = Engine::Handle<HouseAd>(&ad);
    Hold();
    ad._holding = true;
    const SongConfig* song = nullptr;
    if (SongDataConfigAsset* catalogue = SongDataConfigAsset::Instance()) song = PickSong(catalogue->AllSongConfigs());
    if (song) {
        ad.songName->SetText(song->songName);
        ad.author->SetText(song->author);
        // A cover already fetched shows at once instead of the placeholder.
        if (auto cached = song->CachedSongCover())
            ShowCover(ad, std::move(cached));
        else
            LoadCover(Engine::Handle<HouseAd>(&ad), song).Forget();
    }
    ad.Refresh();
    return ad;
}

void HouseAd::Update() {
    if (_closed) return;
    _elapsed += Engine::Time::UnscaledDeltaTime();
    if (_show.format == Sdk::AdFormat::Rewarded && !_rewarded && _elapsed >= _show.rewardAfter) {
        _rewarded = true;
        if (_show.onReward) _show.onReward();
    }
    Refresh();
}

void HouseAd::Refresh() {
    const bool closable = _elapsed >= _show.closableAfter;
    if (closeButton) closeButton->SetActive(closable);
    if (countdownRing) countdownRing->SetActive(!closable);
    const bool rewarded = _show.format == Sdk::AdFormat::Rewarded;
    if (rewardBar) rewardBar->SetActive(rewarded);
    if (!closable && countdown) {
        countdown->SetText(std::to_string(static_cast<int>(std::ceil(_show.closableAfter - _elapsed))));
        if (ringFill) ringFill->fillAmount = static_cast<float>(1 - _elapsed / _show.closableAfter);
    }
    if (!status) return;
    if (rewarded) {
        const int left = std::max(0, static_cast<int>(std::ceil(_show.rewardAfter - _elapsed)));
        if (rewardFill) rewardFill->fillAmount = static_cast<float>(std::min(1.0, _elapsed / _show.rewardAfter));
        status->SetText(_rewarded ? "Reward earned! You can close the ad"
                                  : "Reward in " + std::to_string(left) + " s. Closing now gives no reward");
    } else {
        status->SetText(closable ? "" : "You can close this ad in a moment");
    }
}

void HouseAd::OnPlayClick() {
    if (_show.onClicked) _show.onClicked();
}

void HouseAd::OnCloseClick() {
    if (_closed || _elapsed < _show.closableAfter) return;
    _closed = true;
    if (std::exchange(_holding, false)) Release();
    auto onClosed = std::move(_show.onClosed);
    Engine::Destroy(&GetGameObject());
    if (onClosed) onClosed();
}

void HouseAd::OnDestroy() {
    // Torn down with the game: give the clock and the sound back all the same.
    if (std::exchange(_holding, false)) Release();
}

void HouseAd::Hold() {
    if (_held++ > 0) return;
    // No game time and no sound until the ad closes.
    _timeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0);
    if (auto* audio = Engine::AudioSystem::Current()) {
        _muted = audio->MasterMute();
        audio->SetMasterMute(true);
    }
}

void HouseAd::Release() {
    if (--_held > 0) return;
    // A clock set while the ad showed (the song under it torn down, or a new one started) is newer than the one
    // taken: only a clock still stopped by the ad goes back.
    if (Engine::Time::TimeScale() == 0) Engine::Time::SetTimeScale(_timeScale);
    if (auto* audio = Engine::AudioSystem::Current()) audio->SetMasterMute(_muted);
}

void HouseAdPresenter::Present(Sdk::HouseAdShow show) {
    if (Engine::GameObject* parent = _parent.Get()) HouseAd::Open(*parent, std::move(show));
}

void HouseAdPresenter::PresentDebugger(std::vector<std::string> lines) {
    if (Engine::GameObject* parent = _parent.Get()) MediationDebugger::Open(*parent, lines);
}

void HouseAdPresenter::SetLoadingVisible(bool visible) {
    if (visible && !_loading) {
        if (Engine::GameObject* parent = _parent.Get())
            _loading = Engine::Handle<Engine::GameObject>(&BuildAdLoadingPanel(*parent));
    } else if (!visible && _loading) {
        Engine::Destroy(_loading.Get());
        _loading.Reset();
    }
}

}  // namespace Cadenzo
