#pragma once

#include "engine/core/event.h"
#include "rhythm/core/rhythm_config.h"
#include "rhythm/core/rhythm_note_data_collection.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <span>

namespace RhythmTile::Core {

/// The song clock (seconds, not tied to the audio), the mapping of song time onto track distance, and the
/// visible window over the notes. A shared object, initialised by the installer between the module phases.
class RhythmCore final : public std::enable_shared_from_this<RhythmCore> {
public:
    RhythmCore(std::shared_ptr<RhythmConfig> config, std::shared_ptr<RhythmNoteDataCollection> notes);

    /// Raised whenever a note's inside-the-window flag changes; the flag tells whether it entered or left.
    Engine::Event<RhythmNoteData&> OnInOutConerRect;

    RhythmConfig& Config() const { return *_rhythmConfig; }
    RhythmNoteDataCollection& Notes() const { return *_noteDataCollection; }
    void SetNotes(std::shared_ptr<RhythmNoteDataCollection> notes);

    /// The clock, s.
    float CurrentTime() const { return _currentTime; }
    /// Lays the lanes out, then Reset.
    void Init();
    /// Clock and indices to 0, every note placed again (a note marked inside is first reported leaving), and the
    /// window recomputed from scratch.
    void Reset();
    void SetCurrentTime(float currentTime) { AddCurrentTime(currentTime - _currentTime); }
    /// Advances the clock and updates the window: incrementally, or from scratch for a jump of at least
    /// TimeToRecheckNote seconds.
    void AddCurrentTime(float delta);

    float TimeToCursorPoint(float time) const { return _rhythmConfig->TimeToCursorPoint(time); }
    float CursorToTime(float cursor) const { return _rhythmConfig->CursorToTime(cursor); }
    float CurrentTimeToCursor() const { return TimeToCursorPoint(_currentTime); }
    float TimeToDistanceCentroid(float time) const { return _rhythmConfig->TimeToDistanceCentroid(time); }
    float TimeToDistanceCentroidWithCurrentTime(float time) const {
        return TimeToDistanceCentroid(time) - CurrentTimeToCursor();
    }
    /// offset plus the note's distance on the forward axis and the lane's position on the lateral one; an
    /// out-of-range lane uses lane 0 and answers false.
    bool TryGetPositionByLaneATime(int laneIndex, float time, const glm::vec3& offset, glm::vec3& position) const;
    bool TryGetLaneValue(int laneIndex, float& value) const;
    /// -1 below the window, +1 above it, 0 inside (edges included), for a cursor relative to the clock.
    int IsCursorInsideConer(float cursor) const {
        return _rhythmConfig->IsCursorInsideConer(cursor - CurrentTimeToCursor());
    }
    void ReCaculateNoteInTopBot();
    /// The most notes that are inside the window at the same time over the whole chart: what the views of the
    /// notes need made in advance. Read after Init.
    int PeakNotesInView() const { return PeakNotesInView({}, {}); }
    /// The same for all notes, and at once in `peaks[g]` for the notes that `groupOf` puts in group g (a group
    /// outside `peaks` counts the note in none); one pass over the chart serves every group.
    int PeakNotesInView(const std::function<int(const RhythmNoteData&)>& groupOf, std::span<int> peaks) const;
    RhythmNoteData* GetNoteAt(int index) const { return _noteDataCollection->GetNoteDataAt(index); }

    /// s, clamped to [3, 50]; default 3.
    float TimeToRecheckNote() const { return _timeToRecheckNote; }
    void SetTimeToRecheckNote(float seconds);
    int TopIndex() const { return _topIndex; }
    int BottomIndex() const { return _bottomIndex; }

private:
    void ForwardScan();
    void BackwardScan();
    void Report(RhythmNoteData& note, bool inside);
    RhythmNoteData& At(int index) const { return *_noteDataCollection->GetNoteDataAt(index); }

    std::shared_ptr<RhythmConfig> _rhythmConfig;
    std::shared_ptr<RhythmNoteDataCollection> _noteDataCollection;
    float _currentTime = 0;
    float _timeToRecheckNote = 3;
    int _topIndex = 0;
    int _bottomIndex = 0;
};

}  // namespace RhythmTile::Core
