/*
 * Derives a song row's index, lock values and genre and author sets after it is read, answers
 * questions about it per mode, and loads its audio, chart, preview and cover. OnRecordDeserialize
 * has to run first, because the lock answers read the derived values and not the table text. The
 * loads of playable content log a begin event and then a success or a failure, and LoadContent
 * joins audio and chart into one result.
 */
#include "game/catalogue/song_config.h"

#include "engine/core/log.h"
#include "engine/core/string_util.h"
#include "engine/core/text_format.h"
#include "game/analytics/dovetrail_event.h"
#include "game/catalogue/player_profile_access.h"
#include "kit/web/a_web_request_handle.h"
#include "rhythm/external/content_from_chart_tool.h"

#include <algorithm>

namespace Cadenzo {
namespace {

constexpr int ContentTimeout = 40;
constexpr int CoverTimeout = 15;

// A number cast to the enum can match no enumerator; such a value falls out of the switch and
// gives false.
bool IsKnownDifficulty(SongDifficulty value) {
    switch (value) {
        case SongDifficulty::normal:
        case SongDifficulty::hard:
        case SongDifficulty::extreme:
        case SongDifficulty::tutorial:
            return true;
    }
    return false;
}

// Splits at any one character of `separators`, trims each piece and drops the empty ones. "A, B &
// C" with ",&" is cut at positions 1 and 5 and adds "A", "B" and "C".
void AddPieces(CaseInsensitiveSet& set, std::string_view text, std::string_view separators) {
    std::size_t start = 0;
    // Runs one step past the last character, so that the end of the text closes the final piece.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && separators.find(text[i]) == std::string_view::npos) continue;
        const std::string_view piece = Engine::Trim(text.substr(start, i - start));
        if (!piece.empty()) set.Add(piece);
        start = i + 1;
    }
}

}  // namespace

SongConfig::SongConfig() : SONG_EMBED_ID{"123", "8", "42", "39", "105", "40", "104", "10902", "11102"} {}

// Tokens are combined as flags, so "ad;gold" carries both and a repeated token changes nothing.
// The match is exact: "GOLD" adds nothing, and a text without a known token ends as Free.
SongUnlockType SongConfig::ParseUnlockType(std::string_view text) {
    int added = 0;
    if (!text.empty())
        for (const std::string& piece : Engine::Split(text, ';')) {
            if (piece == UNLOCK_TYPE_AD) added |= int(SongUnlockType::Ad);
            if (piece == UNLOCK_TYPE_GOLD) added |= int(SongUnlockType::Gold);
        }
    return added ? SongUnlockType(added) : SongUnlockType::Free;
}

void SongConfig::OnRecordDeserialize() {
    // The counter starts at -1 and is raised before use, so the first row gets 0. This replaces an
    // index read from the table.
    index = ++SONG_INDEX_COUNT;
    if (!IsKnownDifficulty(difficulty)) difficulty = SongDifficulty::normal;
    if (!IsKnownDifficulty(duetDifficulty)) duetDifficulty = SongDifficulty::normal;
    songUnlockTypeEnum = ParseUnlockType(unlockType);
    duetSongUnlockTypeEnum = ParseUnlockType(duetUnlockType);
    AddPieces(Genres, genre, ";");
    AddPieces(Authors, author, ",&");
}

// The raw value, tutorial included, which the tutorial checks depend on; GetDifficultyByMode hides
// it.
SongDifficulty SongConfig::GetDifficultyEnumByMode(GameMode mode) const {
    return mode == GameMode::Duet ? duetDifficulty : difficulty;
}

SongDifficulty SongConfig::GetDifficultyByMode(GameMode mode) const {
    const SongDifficulty value = GetDifficultyEnumByMode(mode);
    return value == SongDifficulty::tutorial ? SongDifficulty::normal : value;
}

std::string SongConfig::GetDifficultyStringByMode(GameMode mode) const {
    return Engine::EnumToString(GetDifficultyByMode(mode));
}

bool SongConfig::HasDataAtMode(GameMode mode) const {
    return mode != GameMode::Duet || (!duetMidi.empty() && !duetMp3.empty());
}

// One bad piece discards the whole list: "4;5.5" gives [4, 5.5], but "4;x;5" gives [3] and not [4,
// 5].
std::vector<float> SongConfig::GetSpeedNotes(GameMode mode) const {
    const std::string& text = mode == GameMode::Duet ? duetSpeed : speedNote;
    const auto fail = [](const std::string& reason) {
        Engine::Log::Error("SpeedNote parse error: " + reason);
        return std::vector<float>{3.0f};
    };
    if (text.empty()) return fail("the speed list is empty");
    std::vector<float> speeds;
    for (const std::string& piece : Engine::Split(text, ';')) {
        const auto value = Engine::TryParseFloat(piece);
        if (!value) return fail("\"" + piece + "\" is not a number");
        speeds.push_back(*value);
    }
    return speeds;
}

bool SongConfig::IsFreeLock(GameMode mode) const {
    if (mode == GameMode::Duet) return duetSongUnlockTypeEnum == SongUnlockType::Free;
    if (songUnlockTypeEnum == SongUnlockType::Free) return true;
    // Without a profile the daily free song cannot be known, and only the row's own lock type
    // counts.
    const IPlayerProfileAccess* profile = PlayerProfileAccess::Get();
    return profile && songId == profile->DailyFreeSongId();
}

bool SongConfig::IsAdLock(GameMode mode) const { return GetUnlockTypeEnumByMode(mode) == SongUnlockType::Ad; }
bool SongConfig::IsGoldLock(GameMode mode) const { return GetUnlockTypeEnumByMode(mode) == SongUnlockType::Gold; }
bool SongConfig::IsAdAndGoldLock(GameMode mode) const { return IsAdLock(mode) || IsGoldLock(mode); }

int SongConfig::GetUnlockValueByMode(GameMode mode) const {
    return mode == GameMode::Duet ? duetUnlockValue : unlockValue;
}

// Gives the lock text as the table wrote it, not the parsed value.
std::pair<std::string, int> SongConfig::GetUnlockByMode(GameMode mode) const {
    return {mode == GameMode::Duet ? duetUnlockType : unlockType, GetUnlockValueByMode(mode)};
}

bool SongConfig::IsEmbedded() const {
    return std::find(SONG_EMBED_ID.begin(), SONG_EMBED_ID.end(), songId) != SONG_EMBED_ID.end();
}

Engine::Task<SongConfig::Content> SongConfig::GetContentAndClipAsync() const {
    return LoadContent(GetAudioClipAsync(mp3Url, GameMode::Single), GetContentAsync(midiUrl, GameMode::Single));
}

Engine::Task<SongConfig::Content> SongConfig::GetContentDuetAndClipAsync() const {
    return LoadContent(GetAudioClipAsync(duetMp3, GameMode::Duet), GetContentAsync(duetMidi, GameMode::Duet));
}

// The second wait begins only after the first ends, which costs no time because both loads are
// already under way. The result keeps whatever arrived even when `ok` is false, so callers should
// test `ok` before using either part.
Engine::Task<SongConfig::Content> SongConfig::LoadContent(Engine::Task<std::shared_ptr<Engine::AudioClip>> clip,
                                                          Engine::Task<std::shared_ptr<const std::string>> text) {
    Content content;
    content.clip = co_await clip;
    content.text = co_await text;
    content.ok = content.clip && content.text && !content.text->empty();
    co_return content;
}

// The url is taken by value and moved into the request, so the load does not depend on the
// record's field afterwards. The second cache argument is true for tutorial and embedded songs,
// and tutorial is judged by the Single difficulty in Duet as well.
Engine::Task<std::shared_ptr<Engine::AudioClip>> SongConfig::GetAudioClipAsync(std::string url, GameMode mode) const {
    // Copies: the record may be read again while this load waits, but the texts must not be.
    const std::string id = songId;
    const std::string_view type =
        mode == GameMode::Duet ? DovetrailEvent::LOAD_TYPE_SONG_DUET_CLIP : DovetrailEvent::LOAD_TYPE_SONG_CLIP;
    DovetrailEvent::LogLoadBegin(type, id);
    // The begin event is already logged here, so the failure is logged too and the pair stays
    // complete.
    if (url.empty()) {
        DovetrailEvent::LogLoadFail(type, id, "url is empty");
        co_return nullptr;
    }
    auto clip = co_await CoreKit::Webloader2::ToWebRequestHandle(std::move(url))
                    .SetAudioType(CoreKit::Webloader2::AudioType::MPEG)
                    .SetLocalCache(true, difficulty == SongDifficulty::tutorial || IsEmbedded())
                    .SetTimeout(ContentTimeout)
                    .LoadAsAudioClip();
    if (!clip)
        DovetrailEvent::LogLoadFail(type, id, "Audio clip is empty");
    else
        DovetrailEvent::LogLoadSuccess(type, id);
    co_return clip;
}

namespace {
/// A chart the reader refuses (a download cut short, a server's error page) must not displace the copy on disk.
bool IsReadableChart(std::string_view text) {
    // The notes and tempo are thrown away; only whether the reader throws matters. Exceptions
    // other than ChartReadError pass through to the caller.
    try {
        int bpm = 0;
        RhythmTile::ExternalModule::ContentFromChartTool::GetOriginNotes(text, bpm);
        return true;
    } catch (const RhythmTile::ExternalModule::ChartReadError&) {
        return false;
    }
}
}  // namespace

// Follows the same steps as GetAudioClipAsync, with a text check that passes only charts the
// reader accepts. An empty text is logged as a failure but still returned, and LoadContent then
// leaves `ok` false.
Engine::Task<std::shared_ptr<const std::string>> SongConfig::GetContentAsync(std::string url, GameMode mode) const {
    const std::string id = songId;
    const std::string_view type =
        mode == GameMode::Duet ? DovetrailEvent::LOAD_TYPE_SONG_DUET_CONTENT : DovetrailEvent::LOAD_TYPE_SONG_CONTENT;
    DovetrailEvent::LogLoadBegin(type, id);
    if (url.empty()) {
        DovetrailEvent::LogLoadFail(type, id, "url is empty");
        co_return nullptr;
    }
    auto text = co_await CoreKit::Webloader2::ToWebRequestHandle(std::move(url))
                    .SetLocalCache(true, difficulty == SongDifficulty::tutorial || IsEmbedded())
                    .SetTimeout(ContentTimeout)
                    .SetTextCheck(IsReadableChart)
                    .LoadAsText();
    if (!text || text->empty())
        DovetrailEvent::LogLoadFail(type, id, "Content is empty");
    else
        DovetrailEvent::LogLoadSuccess(type, id);
    co_return text;
}

// Logs no load events, unlike the gameplay audio; a song without a preview url gives null and
// sends no request.
Engine::Task<std::shared_ptr<Engine::AudioClip>> SongConfig::GetPreviewAudioClipAsync() const {
    if (previewUrl.empty()) co_return nullptr;
    co_return co_await CoreKit::Webloader2::ToWebRequestHandle(previewUrl)
        .SetAudioType(CoreKit::Webloader2::AudioType::MPEG)
        .SetLocalCache(true, difficulty == SongDifficulty::tutorial || IsEmbedded())
        .SetTimeout(ContentTimeout)
        .LoadAsAudioClip();
}

// Covers have their own shorter timeout and ask for limited concurrency. The cache flag here
// depends on the embedded ids alone, not on the tutorial difficulty.
Engine::Task<std::shared_ptr<Engine::Sprite>> SongConfig::GetSongCoverAsync() const {
    if (songCover.empty()) co_return nullptr;
    co_return co_await CoreKit::Webloader2::ToWebRequestHandle(songCover)
        .SetLocalCache(true, IsEmbedded())
        .SetLimitConcurrentRequests(true)
        .SetTimeout(CoverTimeout)
        .LoadAsSprite();
}

// HasData fills `cached` through the reference, and the sprite is used only when it reports true.
std::shared_ptr<Engine::Sprite> SongConfig::CachedSongCover() const {
    std::shared_ptr<Engine::Sprite> cached;
    if (songCover.empty() || !CoreKit::Webloader2::AWebRequestHandle::HasData(songCover, cached)) return nullptr;
    return cached;
}

}  // namespace Cadenzo
