#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Cadenzo {

class SongConfig;

/// A slot of the songs a player played last: name, author and the song's cover over the default picture.
class UIProfileRecentlyElm final : public Engine::Component {
public:
    /// Hidden until the song's cover arrives, so the default picture behind it shows meanwhile.
    Engine::Handle<Engine::Image> _imageSongCover;
    Engine::Handle<Engine::Label> _textSongName, _textSongAuthor;

    /// Shows `song` (a song of the catalogue; nothing for none) and starts loading its cover, unless the slot shows
    /// that song already.
    void Init(const SongConfig* song);
    /// The id of the song shown; empty before the first song.
    const std::string& SongId() const { return _songId; }

private:
    Engine::Task<> LoadSongCoverAsync(const SongConfig& song);

    /// Only the id is kept: the catalogue may change while a cover loads.
    std::string _songId;
};

}  // namespace Cadenzo
