#pragma once

#include <functional>
#include <memory>

namespace RhythmTile::Core {

class RhythmCore;

/// A note as the rhythm engine sees it. Notes are shared records: they outlive the scene that shows them.
class RhythmNoteData : public std::enable_shared_from_this<RhythmNoteData> {
public:
    virtual ~RhythmNoteData() = default;

    virtual int Index() const = 0;
    /// Start time, s.
    virtual float TimeAppears() const = 0;
    /// Length, s; 0 for a single note.
    virtual float Duration() const = 0;
    virtual int LaneIndex() const = 0;

    float EndTime() const { return TimeAppears() + Duration(); }
    /// Track distance of the start, plus the window's centroid point; written by the rhythm core.
    float StartCursorWithCentroid() const { return _startCursorWithCentroid; }
    float EndCursorWithCentroid() const { return _endCursorWithCentroid; }
    float RangeByDuration() const { return _endCursorWithCentroid - _startCursorWithCentroid; }
    /// The note lies inside the visible window; written by the rhythm core.
    bool IsInConerRect() const { return _isInConerRect; }

    /// Sets the flag; when it changed, calls `onInOutConerRect` with the note.
    void UpdateInConerRect(bool isInConerRect, const std::function<void(RhythmNoteData&)>& onInOutConerRect) {
        if (_isInConerRect == isInConerRect) return;
        _isInConerRect = isInConerRect;
        if (onInOutConerRect) onInOutConerRect(*this);
    }
    /// 0 within 0.001 s; negative when the note is earlier than `time`.
    int CompareTo(float time) const {
        const float t = TimeAppears();
        const float d = time - t;
        if (d < 0.001f && d > -0.001f) return 0;
        return t < time ? -1 : (t > time ? 1 : 0);
    }

private:
    friend class RhythmCore;
    float _startCursorWithCentroid = 0;
    float _endCursorWithCentroid = 0;
    bool _isInConerRect = false;
};

/// Orders notes by start time.
struct RhythmNoteComparer {
    bool operator()(const RhythmNoteData& a, const RhythmNoteData& b) const {
        return a.TimeAppears() < b.TimeAppears();
    }
    template <class T>
    bool operator()(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) const {
        return (*this)(*a, *b);
    }
};

}  // namespace RhythmTile::Core
