#pragma once

#include "rhythm/core/interface_reference.h"
#include "rhythm/core/rhythm_note_data.h"
#include "rhythm/core/rhythm_note_data_collection.h"
#include "rhythm/external/note_type.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace RhythmTile::ExternalModule {

/// The position contract of what a visible note hangs under.
class IViewElement {
public:
    virtual ~IViewElement() = default;
    /// World position.
    virtual void UpdatePosition(const glm::vec3& position) = 0;
};

/// One point of a long note's path.
struct ChildNoteData {
    float timeAppears = 0;  ///< s
    int laneIndex = 0;
};

/// A note of the game: its kind, the path of a long note, its beat-bonus times, the chart's param, whether its
/// tile has ended and the view attached while it is visible.
class NoteData final : public Core::RhythmNoteData {
public:
    NoteData() = default;
    NoteData(int index, float timeAppears, float duration, int laneIndex)
        : _index(index), _timeAppears(timeAppears), _duration(duration), _laneIndex(laneIndex) {}

    int Index() const override { return _index; }
    float TimeAppears() const override { return _timeAppears; }
    float Duration() const override { return _duration; }
    int LaneIndex() const override { return _laneIndex; }

    NoteType GetNoteType() const { return m_NoteType; }
    void SetNoteType(NoteType type) { m_NoteType = type; }
    NoteType FallbackType() const { return _fallbackType; }
    void SetFallbackType(NoteType type) { _fallbackType = type; }

    const std::vector<ChildNoteData>& ChildNotes() const { return _childNotes; }
    /// Absolute song times, s, at which a held long note earns a beat bonus.
    const std::vector<float>& BonusTime() const { return _bonusTime; }
    /// The chart's param; empty when it gave none.
    const std::optional<std::string>& Param() const { return _param; }
    void SetParam(std::string param) {
        if (param.empty())
            _param.reset();
        else
            _param = std::move(param);
    }
    bool IsNoteCompleted() const { return _isNoteCompleted; }
    void SetNoteCompleted(bool completed) { _isNoteCompleted = completed; }
    void AddChildNote(int laneIndex, float timeAppears) { _childNotes.push_back({timeAppears, laneIndex}); }
    void AddBonusTime(float timeAppears) { _bonusTime.push_back(timeAppears); }

    /// The attached view, or nullptr (also once it has been destroyed).
    Core::InterfaceReference<IViewElement> TileView() const { return _tileView; }
    /// A second view is refused with an error line; the first stays.
    void AddView(const Core::InterfaceReference<IViewElement>& view);
    Core::InterfaceReference<IViewElement> RemoveView() {
        auto view = _tileView;
        _tileView.Reset();
        return view;
    }

private:
    NoteType m_NoteType = NoteType::Single;
    NoteType _fallbackType = NoteType::Single;
    std::vector<ChildNoteData> _childNotes;
    std::vector<float> _bonusTime;
    std::optional<std::string> _param;
    bool _isNoteCompleted = false;
    int _index = 0;
    float _timeAppears = 0;
    float _duration = 0;
    int _laneIndex = 0;
    Core::InterfaceReference<IViewElement> _tileView;
};

/// The note collection of the game.
class NoteDataCollection final : public Core::RhythmNoteDataCollectionT<NoteData> {
public:
    /// Empties the collection, adds the notes and sorts them by start time (notes of equal time keep their order).
    void SetNotes(const std::vector<std::shared_ptr<NoteData>>& list) {
        notes.Clear();
        notes.AddRange(list);
    }
};

}  // namespace RhythmTile::ExternalModule
