#pragma once

#include "engine/animation/easing.h"
#include "engine/core/life.h"
#include "engine/scene/component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class RecyclingList;
class ScrollRect;

/// A row's view in a recycling list. Derive to draw a row's data; the list sets `Row()`.
class RecyclingListCell : public Component {
public:
    /// Cells are reused only for rows that ask for the same identifier.
    std::string identifier = "cell";
    int Row() const { return _row; }
    /// Redraws the cell from its row's data; called by RefreshActiveCellViews.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;
    int _row = -1;
};

/// What a recycling list shows.
class IRecyclingListSource {
public:
    virtual ~IRecyclingListSource() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    /// Canvas units along the list's axis.
    virtual float GetCellViewSize(RecyclingList& list, int row) = 0;
    /// The cell for a row: one taken from `list.DequeueCell(identifier)`, or a new child of `list.Content()`. A cell
    /// without a RecyclingListCell component gets a plain one.
    virtual GameObject& GetCellView(RecyclingList& list, int row) = 0;
};

/// A list over a scroll rect on the same object that creates cells only for the visible rows and reuses those that
/// scroll out of view. Rows run top to bottom, or left to right when `horizontal` is set (set it before the first
/// load); "top" and "bottom" below then read "left" and "right".
class RecyclingList final : public Component {
public:
    /// Canvas units between rows and at the ends; 0 by default.
    float spacing = 0, paddingTop = 0, paddingBottom = 0;
    /// Rows side by side, each as tall as the view.
    bool horizontal = false;

    /// The source is not owned; it must outlive the list or be cleared.
    void SetSource(IRecyclingListSource* source) { _source = source; }
    ScrollRect& Scroller();
    GameObject& Content();

    /// Asks the source again for the rows and their sizes, recycles every cell and goes back to the top.
    void ReloadData();
    /// Calls RefreshCellView on every visible cell.
    void RefreshActiveCellViews();
    /// Scrolls so that the point `cellOffset` (0 top, 1 bottom) of a row lies at `scrollerOffset` (0 top, 1 bottom)
    /// of the view, clamped to the content; at once when `duration` (seconds of unscaled time) is 0.
    void JumpToIndex(int row, float scrollerOffset = 0, float cellOffset = 0, float duration = 0,
                     Ease ease = Ease::OutQuad);

    /// A recycled cell for the identifier, activated, or nullptr.
    GameObject* DequeueCell(const std::string& identifier);
    /// The visible row range [first, last]; (-1, -2) when empty.
    std::pair<int, int> VisibleRows() const { return {_first, _last}; }
    /// The visible cells by row.
    const std::map<int, Handle<GameObject>>& ActiveCells() const { return _active; }
    int RowCount() const { return static_cast<int>(_sizes.size()); }
    /// The top edge of a row within the content (canvas units down from the top).
    float RowOffset(int row) const { return _offsets.at(static_cast<std::size_t>(row)); }
    float ScrollPosition();

    int ExecutionOrder() const override { return 10; }  // after the scroll rect has moved the content

protected:
    void Awake() override { Scroller(); }
    void LateUpdate() override;

private:
    /// How far the content is scrolled along the list's axis, and the view's length along it.
    void SetScrollPosition(float at);
    float ViewLength();
    void Measure();
    void UpdateVisible();
    void Recycle(int row);
    IRecyclingListSource* _source = nullptr;
    std::vector<float> _sizes, _offsets;
    float _total = 0;
    std::map<int, Handle<GameObject>> _active;
    std::multimap<std::string, Handle<GameObject>> _pool;
    int _first = -1, _last = -2;
    bool _loaded = false;
    struct Jump {
        float from = 0, to = 0, duration = 0, elapsed = 0;
        Ease ease = Ease::Linear;
        bool active = false;
    } _jump;
};

}  // namespace Engine
