// The chart reader must refuse bad input with ChartReadError and nothing else; what it accepts must be playable:
// at least one note on a play lane, one base kind per note, bounded bonus times in order.
#include "rhythm/external/content_from_chart_tool.h"

#include "engine/core/log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace RhythmTile::ExternalModule;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetEnabled(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int bpm = 0;
    try {
        const auto notes = ContentFromChartTool::GetOriginNotes(text, bpm);
        bool playable = false;
        for (const auto& note : notes) {
            const bool single = HasFlag(note->GetNoteType(), NoteType::Single);
            const bool isLong = HasFlag(note->GetNoteType(), NoteType::Long);
            if (single == isLong) std::abort();
            if (isLong != !note->ChildNotes().empty()) std::abort();
            const auto& bonus = note->BonusTime();
            if (bonus.size() > static_cast<std::size_t>(ContentFromChartTool::kMaxBonusTimes)) std::abort();
            if (bpm <= 0 && !bonus.empty()) std::abort();
            for (std::size_t i = 1; i < bonus.size(); ++i)
                if (!(bonus[i] >= bonus[i - 1])) std::abort();
            playable = playable || ChartLanes::IsPlayLane(note->LaneIndex());
        }
        if (!playable) std::abort();
    } catch (const ChartReadError&) {
    }
    return 0;
}
