/*
 * Keeps a long scrolling list cheap by holding objects only for the rows in view. A reload asks
 * the source for the row sizes and turns them into offsets and a content length. After that,
 * LateUpdate reads the scroll position, finds the rows it shows, returns the other rows' objects
 * to a pool and asks the source for missing ones, which it may take from that pool. The scroll
 * position itself lives in the ScrollRect's content, so drags, glides and timed jumps reach the
 * rows by the same path. Before the first load, LateUpdate does nothing.
 */
#include "engine/ui/recycling_list.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/scroll_rect.h"

#include <algorithm>

namespace Engine {

namespace {

/// Anchors `r` to the list's start edge and stretches it across the list, `size` long along the list's axis.
void SizeAlong(RectData& r, bool horizontal, float size) {
    r.anchorMin = {0, horizontal ? 0.f : 1.f};
    r.anchorMax = {horizontal ? 0.f : 1.f, 1};
    r.pivot = horizontal ? glm::vec2(0, 0.5f) : glm::vec2(0.5f, 1);
    r.sizeDelta = horizontal ? glm::vec2(size, 0) : glm::vec2(0, size);
}

}  // namespace

ScrollRect& RecyclingList::Scroller() {
    // A ScrollRect that is already there keeps its own axes; `horizontal` is copied only to one
    // added here.
    if (auto* s = GetGameObject().GetComponent<ScrollRect>()) return *s;
    auto& s = GetGameObject().AddComponent<ScrollRect>();
    s.horizontal = horizontal;
    s.vertical = !horizontal;
    return s;
}

GameObject& RecyclingList::Content() { return Scroller().Content(); }

// Content anchored at the top moves up (+y) to scroll down; anchored at the left it moves left (-x) to scroll right.
float RecyclingList::ScrollPosition() {
    return horizontal ? -Scroller().ContentPosition().x : Scroller().ContentPosition().y;
}

void RecyclingList::SetScrollPosition(float at) {
    const glm::vec2 p = Scroller().ContentPosition();
    Scroller().SetContentPosition(horizontal ? glm::vec2(-at, p.y) : glm::vec2(p.x, at));
}

float RecyclingList::ViewLength() { return horizontal ? Scroller().ViewSize().x : Scroller().ViewSize().y; }

void RecyclingList::Measure() {
    _sizes.clear();
    _offsets.clear();
    const int count = _source ? std::max(0, _source->GetNumberOfCells(*this)) : 0;
    float at = paddingTop;
    // Spacing goes between rows, not after the last. With paddingTop 5, spacing 10 and two rows of
    // 50, the offsets are 5 and 65, and the total is 115 plus paddingBottom.
    for (int i = 0; i < count; ++i) {
        const float size = std::max(0.f, _source->GetCellViewSize(*this, i));
        _offsets.push_back(at);
        _sizes.push_back(size);
        at += size + (i + 1 < count ? spacing : 0);
    }
    _total = at + paddingBottom;
    SizeAlong(Content().GetTransform().EnsureRect(), horizontal, _total);
}

// Cells are recycled before measuring because their row numbers belong to the old data. A running
// jump is dropped because its target came from the old offsets.
void RecyclingList::ReloadData() {
    for (auto it = _active.begin(); it != _active.end();) Recycle((it++)->first);
    Measure();
    _loaded = true;
    _jump.active = false;
    Scroller().StopMovement();
    SetScrollPosition(0);
    UpdateVisible();
}

void RecyclingList::RefreshActiveCellViews() {
    for (auto& [row, handle] : _active)
        if (GameObject* o = handle.Get())
            if (auto* cell = o->GetComponent<RecyclingListCell>()) cell->RefreshCellView();
}

void RecyclingList::JumpToIndex(int row, float scrollerOffset, float cellOffset, float duration, Ease ease) {
    if (!_loaded) ReloadData();
    if (row < 0 || row >= RowCount()) {
        Log::Warning("RecyclingList {}: no row {} (of {})", GetGameObject().Name(), row, RowCount());
        return;
    }
    const float view = ViewLength();
    const float target = _offsets[static_cast<std::size_t>(row)] + cellOffset * _sizes[static_cast<std::size_t>(row)] -
                         scrollerOffset * view;
    // Without padding, three rows of 100 spaced by 10 are 320 long and row 2 starts at 220; in a
    // view of 200 the jump to it stops at 120.
    const float clamped = std::clamp(target, 0.f, std::max(0.f, _total - view));
    Scroller().StopMovement();
    if (duration <= 0) {
        _jump.active = false;
        SetScrollPosition(clamped);
        UpdateVisible();
        return;
    }
    _jump = {ScrollPosition(), clamped, duration, 0, ease, true};
}

// Entries leave the pool as they are tried, so handles without an object are dropped on the way to
// the first live one.
GameObject* RecyclingList::DequeueCell(const std::string& identifier) {
    auto range = _pool.equal_range(identifier);
    for (auto it = range.first; it != range.second;) {
        GameObject* o = it->second.Get();
        it = _pool.erase(it);
        if (o) {
            o->SetActive(true);
            return o;
        }
    }
    return nullptr;
}

// The object is deactivated but keeps its parent. It is pooled under the identifier its cell has
// now, so a later change to that identifier would not move it.
void RecyclingList::Recycle(int row) {
    auto it = _active.find(row);
    if (it == _active.end()) return;
    if (GameObject* o = it->second.Get()) {
        o->SetActive(false);
        auto* cell = o->GetComponent<RecyclingListCell>();
        _pool.emplace(cell ? cell->identifier : "cell", it->second);
    }
    _active.erase(it);
}

void RecyclingList::UpdateVisible() {
    if (!_source || _sizes.empty()) {
        _first = -1;
        _last = -2;
        return;
    }
    const float top = ScrollPosition(), bottom = top + ViewLength();
    // The first row whose bottom edge is below the view's top.
    int first = 0;
    {
        // The binary search needs bottom edges that never decrease down the list. With rows of 100
        // spaced by 10 and `top` at 100, row 0 ends exactly at 100 and is out, so `first` is 1.
        // Scrolled past the end, it settles on the last row.
        int lo = 0, hi = RowCount() - 1;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (_offsets[static_cast<std::size_t>(mid)] + _sizes[static_cast<std::size_t>(mid)] <= top)
                lo = mid + 1;
            else
                hi = mid;
        }
        first = lo;
    }
    int last = first;
    while (last + 1 < RowCount() && _offsets[static_cast<std::size_t>(last) + 1] < bottom) ++last;
    // Rows out of view go first, so that their objects are in the pool when GetCellView runs
    // below. The iterator steps on before Recycle erases its entry.
    for (auto it = _active.begin(); it != _active.end();) {
        const int row = (it++)->first;
        if (row < first || row > last) Recycle(row);
    }
    for (int row = first; row <= last; ++row) {
        // A row in view keeps its cell; one whose handle is empty is fetched again.
        if (auto it = _active.find(row); it != _active.end() && it->second) continue;
        GameObject& o = _source->GetCellView(*this, row);
        if (o.Parent() != &Content()) o.SetParent(&Content());
        auto* cell = o.GetComponent<RecyclingListCell>();
        if (!cell) cell = &o.AddComponent<RecyclingListCell>();
        cell->_row = row;
        RectData& r = o.GetTransform().EnsureRect();
        const float size = _sizes[static_cast<std::size_t>(row)], offset = _offsets[static_cast<std::size_t>(row)];
        SizeAlong(r, horizontal, size);
        r.anchoredPosition = horizontal ? glm::vec2(offset, 0) : glm::vec2(0, -offset);
        if (!o.ActiveSelf()) o.SetActive(true);
        _active[row] = Handle<GameObject>(o);
    }
    _first = first;
    _last = last;
}

void RecyclingList::LateUpdate() {
    if (!_loaded) return;
    if (_jump.active) {
        _jump.elapsed += Time::UnscaledDeltaTime();
        // The duration is above 0 here, since JumpToIndex handles the rest at once.
        const float t = std::min(1.f, _jump.elapsed / _jump.duration);
        const float at = _jump.from + (_jump.to - _jump.from) * Evaluate(_jump.ease, t);
        Scroller().StopMovement();
        SetScrollPosition(at);
        if (t >= 1) _jump.active = false;
    }
    UpdateVisible();
}

}  // namespace Engine
