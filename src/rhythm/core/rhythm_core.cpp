#include "rhythm/core/rhythm_core.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace RhythmTile::Core {

RhythmCore::RhythmCore(std::shared_ptr<RhythmConfig> config, std::shared_ptr<RhythmNoteDataCollection> notes)
    : _rhythmConfig(config ? std::move(config) : std::make_shared<RhythmConfig>()),
      _noteDataCollection(notes ? std::move(notes) : std::make_shared<RhythmNoteDataCollectionT<RhythmNoteData>>()) {}

void RhythmCore::SetNotes(std::shared_ptr<RhythmNoteDataCollection> notes) {
    if (notes) _noteDataCollection = std::move(notes);
}

void RhythmCore::SetTimeToRecheckNote(float seconds) { _timeToRecheckNote = std::clamp(seconds, 3.f, 50.f); }

void RhythmCore::Init() {
    _rhythmConfig->Init();
    Reset();
}

void RhythmCore::Reset() {
    _topIndex = 0;
    _bottomIndex = 0;
    _currentTime = 0;
    const int n = _noteDataCollection->Count();
    for (int i = 0; i < n; ++i) {
        RhythmNoteData& note = At(i);
        if (note.IsInConerRect()) Report(note, false);
        note._startCursorWithCentroid = TimeToDistanceCentroid(note.TimeAppears());
        note._endCursorWithCentroid = note.Duration() > 0 ? TimeToDistanceCentroid(note.TimeAppears() + note.Duration())
                                                          : note._startCursorWithCentroid;
    }
    ReCaculateNoteInTopBot();
}

void RhythmCore::AddCurrentTime(float delta) {
    _currentTime += delta;
    if (std::fabs(delta) >= _timeToRecheckNote)
        ReCaculateNoteInTopBot();
    else if (delta > 0)
        ForwardScan();
    else if (delta < 0)
        BackwardScan();
}

void RhythmCore::Report(RhythmNoteData& note, bool inside) {
    note.UpdateInConerRect(inside, [this](RhythmNoteData& n) { OnInOutConerRect.Invoke(n); });
}

int RhythmCore::PeakNotesInView(const std::function<int(const RhythmNoteData&)>& groupOf, std::span<int> peaks) const {
    // A note enters once its start is within the window's top edge of the clock's cursor and leaves once its end
    // has passed the bottom edge. The scans take notes in order, so a note enters no earlier than the one before it
    // and leaves no earlier either: a short note beside a long one stays until the long one goes.
    struct Edge {
        float cursor;
        int change;  ///< +1 in, -1 out
        int group;   ///< -1: in no group
    };
    std::vector<Edge> edges;
    const int count = _noteDataCollection->Count();
    edges.reserve(static_cast<std::size_t>(count) * 2);
    float enter = -std::numeric_limits<float>::infinity(), leave = enter;
    for (int i = 0; i < count; ++i) {
        const RhythmNoteData& note = At(i);
        enter = std::max(enter, note.StartCursorWithCentroid() - _rhythmConfig->coner.top);
        leave = std::max({leave, enter, note.EndCursorWithCentroid() - _rhythmConfig->coner.bottom});
        int group = groupOf ? groupOf(note) : -1;
        if (group < 0 || static_cast<std::size_t>(group) >= peaks.size()) group = -1;
        edges.push_back({enter, 1, group});
        edges.push_back({leave, -1, group});
    }
    // At one cursor, entries count before exits: the count errs on the high side. The order holds within every
    // group too, so each group's count is the one its own notes alone would give.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
        return a.cursor < b.cursor || (a.cursor == b.cursor && a.change > b.change);
    });
    std::fill(peaks.begin(), peaks.end(), 0);
    std::vector<int> inGroup(peaks.size(), 0);
    int inside = 0, peak = 0;
    for (const Edge& e : edges) {
        peak = std::max(peak, inside += e.change);
        if (e.group < 0) continue;
        const auto g = static_cast<std::size_t>(e.group);
        peaks[g] = std::max(peaks[g], inGroup[g] += e.change);
    }
    return peak;
}

void RhythmCore::ForwardScan() {
    const int count = _noteDataCollection->Count();
    for (;;) {
        while (_topIndex < count && IsCursorInsideConer(At(_topIndex).StartCursorWithCentroid()) == 0) {
            Report(At(_topIndex), true);
            ++_topIndex;
        }
        while (_bottomIndex < count && IsCursorInsideConer(At(_bottomIndex).EndCursorWithCentroid()) == -1) {
            Report(At(_bottomIndex), false);
            ++_bottomIndex;
        }
        if (_topIndex >= _bottomIndex) return;
        _topIndex = _bottomIndex;
    }
}

void RhythmCore::BackwardScan() {
    while (_topIndex > 0 && IsCursorInsideConer(At(_topIndex - 1).StartCursorWithCentroid()) == 1) {
        --_topIndex;
        Report(At(_topIndex), false);
    }
    while (_bottomIndex > 0 && IsCursorInsideConer(At(_bottomIndex - 1).EndCursorWithCentroid()) >= 0) {
        --_bottomIndex;
        RhythmNoteData& note = At(_bottomIndex);
        Report(note, IsCursorInsideConer(note.EndCursorWithCentroid()) == 0);
    }
}

void RhythmCore::ReCaculateNoteInTopBot() {
    const int count = _noteDataCollection->Count();
    for (int i = std::max(_bottomIndex, 0); i < std::min(_topIndex, count); ++i)
        if (At(i).IsInConerRect()) Report(At(i), false);
    // An empty chart has no window; the indices stay at 0 and the scans find nothing.
    const int start = count > 0 ? _noteDataCollection->FindNoteDataIndexByTime(_currentTime) : 0;
    _topIndex = start;
    _bottomIndex = start;
    ForwardScan();
    BackwardScan();
}

bool RhythmCore::TryGetLaneValue(int laneIndex, float& value) const {
    const auto& lanes = _rhythmConfig->lanePositions;
    if (laneIndex >= 0 && laneIndex < static_cast<int>(lanes.size())) {
        value = lanes[static_cast<std::size_t>(laneIndex)];
        return true;
    }
    value = lanes.empty() ? 0.f : lanes[0];
    return false;
}

bool RhythmCore::TryGetPositionByLaneATime(int laneIndex, float time, const glm::vec3& offset,
                                           glm::vec3& position) const {
    float lateral = 0;
    const bool found = TryGetLaneValue(laneIndex, lateral);
    position = offset;
    ApplyPlaneValue(position, TimeToDistanceCentroidWithCurrentTime(time), lateral, _rhythmConfig->plane);
    return found;
}

}  // namespace RhythmTile::Core
