#pragma once

#include "engine/core/log.h"
#include "rhythm/core/custom_sorted_list.h"
#include "rhythm/core/rhythm_note_data.h"

#include <functional>
#include <memory>

namespace RhythmTile::Core {

/// The notes of a song, sorted by start time.
class RhythmNoteDataCollection {
public:
    virtual ~RhythmNoteDataCollection() = default;
    virtual int Count() const = 0;
    /// The note at a 0-based position; out of range logs an error and answers nullptr.
    virtual RhythmNoteData* GetNoteDataAt(int index) const = 0;
    /// The note at `time` (within 0.001 s) or the last one before it; 0 before the first note. Needs one note.
    virtual int FindNoteDataIndexByTime(float time) const = 0;
    virtual void ForEach(const std::function<void(RhythmNoteData&)>& action) const = 0;
    virtual void Sort() = 0;
    void SortNote() { Sort(); }
};

template <class T>
class RhythmNoteDataCollectionT : public RhythmNoteDataCollection {
public:
    using List = CustomSortedList<std::shared_ptr<T>, RhythmNoteComparer>;

    int Count() const override { return notes.Count(); }
    T* GetNoteDataAt(int index) const override {
        if (index < 0 || index >= notes.Count()) {
            Engine::Log::Error("Index out of range: {}", index);
            return nullptr;
        }
        return notes[index].get();
    }
    int FindNoteDataIndexByTime(float time) const override {
        const int n = notes.Count();
        if (n == 0) return 0;
        if (notes[0]->CompareTo(time) == 0) return 0;
        if (notes[n - 1]->CompareTo(time) <= 0) return n - 1;
        int lo = 0, hi = n - 1;
        while (hi >= lo) {
            const int mid = lo + (hi - lo) / 2;
            const int c = notes[mid]->CompareTo(time);
            if (c == 0) return mid;
            if (c < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return lo - 1 < 0 ? 0 : lo - 1;
    }
    void ForEach(const std::function<void(RhythmNoteData&)>& action) const override {
        for (const auto& note : notes) action(*note);
    }
    void Sort() override { notes.Sort(); }

    List notes;
};

}  // namespace RhythmTile::Core
