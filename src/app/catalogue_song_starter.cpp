/*
 * Adapts a catalogue row to the song a run plays, and registers the starter through which song
 * requests reach the flow and leave their details on the new session.
 */
#include "app/catalogue_song_starter.h"

#include "game/flow/core_loop_context_flow.h"
#include "game/gameplay/analytic_play_values.h"
#include "game/progression/song_data.h"

#include <memory>

namespace Cadenzo {

Engine::Task<SongContent> CataloguePlayableSong::GetContentAndClipAsync(GameMode mode) const {
    const SongConfig::Content content = mode == GameMode::Duet ? co_await _song->GetContentDuetAndClipAsync()
                                                               : co_await _song->GetContentAndClipAsync();
    SongContent result;
    result.ok = content.ok && content.clip && content.text && !content.text->empty();
    result.clip = content.clip;
    if (content.text) result.chart = *content.text;
    co_return result;
}

void ConnectCatalogueToFlow(CoreLoopContextFlow& flow) {
    // The starter holds the flow by reference, so the flow must outlive it.
    SongData::SetSessionStarter([&flow](const SongConfig& song, GameMode mode, const SongPlayRequest& request) {
        SongSessionContext* session = flow.PlaySong(std::make_shared<CataloguePlayableSong>(song), mode);
        // A refused start returns before the analytics values change, so they keep what the
        // previous run set.
        if (!session) return false;
        AnalyticPlayValues::SongPlayType = request.placement;
        // Zero-based index to one-based order: 0 becomes 1, 4 becomes 5, and a negative index
        // becomes -1.
        AnalyticPlayValues::SongOrder = request.dataIndex < 0 ? -1 : request.dataIndex + 1;
        session->GetGameMeta().SetFromRecommendedSongListResult(request.placement == "result");
        session->GetGameMeta().SetHasRWInSession(request.isRW);
        return true;
    });
}

}  // namespace Cadenzo
