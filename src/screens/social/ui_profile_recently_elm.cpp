#include "screens/social/ui_profile_recently_elm.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/catalogue/song_config.h"
#include "game/online/remote_image_extension.h"

namespace Cadenzo {

void UIProfileRecentlyElm::Init(const SongConfig* song) {
    if (!song) return;
    if (_textSongName) _textSongName->SetText(song->songName);
    if (_textSongAuthor) _textSongAuthor->SetText(song->author);
    if (_songId == song->songId) return;  // the same song keeps its cover
    _songId = song->songId;
    LoadSongCoverAsync(*song).Forget();
}

Engine::Task<> UIProfileRecentlyElm::LoadSongCoverAsync(const SongConfig& song) {
    const std::string songId = song.songId;
    if (!_imageSongCover) co_return;
    // The default picture until this song's cover arrives: a slot must not keep the last song's cover.
    _imageSongCover->GetGameObject().SetActive(false);
    std::shared_ptr<Engine::Sprite> sprite = song.CachedSongCover();
    if (!sprite) {
        sprite = co_await song.GetSongCoverAsync();
        // The slot may show another song by now (the task ends with the slot itself).
        if (_songId != songId) co_return;
    }
    if (!_imageSongCover || !sprite) co_return;
    ShowSprite(*_imageSongCover, std::move(sprite));
    _imageSongCover->GetGameObject().SetActive(true);
}

}  // namespace Cadenzo
