/*
 * Measures and places the children of a layout group in a row, a column or a grid. Measuring asks
 * each child for its size, going down into nested groups where needed, while arranging turns sizes
 * into offsets from the group's top left corner and writes them into the children's rectangle
 * data. The linear group takes child sizes from the same helper in both steps, so they agree on
 * the length before spare room is shared out. Grid cells have a fixed size, so there only the
 * number of participating children matters.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_override.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

// Fills the caller's buffer with non-owning pointers in child order and returns that same buffer,
// so the list lasts only until the buffer is filled again or a child goes away.
const std::vector<GameObject*>& LayoutGroup::Members(const GameObject& self, std::vector<GameObject*>& out) {
    out.clear();
    for (auto& c : self.Children())
        if (Participates(*c)) out.push_back(c.get());
    return out;
}

// A disabled override does not take its child out of the layout, even with `ignoreLayout` set.
bool LayoutGroup::Participates(const GameObject& child) {
    if (!child.ActiveSelf()) return false;
    auto* o = child.GetComponent<LayoutOverride>();
    return !(o && o->Enabled() && o->ignoreLayout);
}

// Each axis is settled separately by the first source with a non-negative value. An override of
// {120, -1} over a label of {80, 40} gives {120, 40}.
glm::vec2 LayoutGroup::PreferredOf(const GameObject& child) {
    glm::vec2 own{-1, -1};
    auto take = [&own](const ILayoutSource& s) {
        const glm::vec2 p = s.PreferredSize();
        if (own.x < 0) own.x = p.x;
        if (own.y < 0) own.y = p.y;
    };
    // An override is what its name says: it wins over the sizes the object's graphics would ask for.
    if (auto* o = child.GetComponent<LayoutOverride>(); o && o->Enabled()) take(*o);
    // The override may turn up again here, which changes nothing, since `take` fills only axes
    // that are still negative.
    for (auto& c : child.Components())
        if (auto* s = dynamic_cast<const ILayoutSource*>(c.get()); s && c->Enabled()) take(*s);
    glm::vec2 fallback{0, 0};
    // With coinciding anchors the size is the size delta, known before the layout pass reaches the child.
    if (const RectData* r = child.GetTransform().Rect())
        fallback = r->anchorMin == r->anchorMax ? r->sizeDelta : glm::vec2(r->rect.z, r->rect.w);
    // A nested group is measured only if an axis is still open; its result then replaces the
    // rectangle as the fallback for both axes.
    if (auto* g = child.GetComponent<LayoutGroup>(); g && (own.x < 0 || own.y < 0)) fallback = g->Preferred(child);
    return {own.x >= 0 ? own.x : fallback.x, own.y >= 0 ? own.y : fallback.y};
}

// With neither axis controlled, a size delta of {200, 0} and a preferred size of {150, 30} give
// {200, 30}: zero counts as not sized.
glm::vec2 LayoutGroup::KeptSizeOf(const GameObject& child, bool controlWidth, bool controlHeight) {
    glm::vec2 size = PreferredOf(child);
    // A child whose size the group does not control keeps the size it was given; only a child without one (an
    // unsized label, a nested group) or one that sizes itself is measured.
    if (child.GetComponent<LayoutGroup>() || child.GetComponent<ContentSizeFitter>()) return size;
    if (const RectData* r = child.GetTransform().Rect(); r && r->anchorMin == r->anchorMax) {
        if (!controlWidth && r->sizeDelta.x > 0) size.x = r->sizeDelta.x;
        if (!controlHeight && r->sizeDelta.y > 0) size.y = r->sizeDelta.y;
    }
    return size;
}

void LayoutGroup::Place(GameObject& child, glm::vec2 offset, glm::vec2 size) {
    RectData& r = child.GetTransform().EnsureRect();
    // Both anchors go to the parent's top left corner. Coinciding anchors make the size delta the
    // actual size, which PreferredOf and KeptSizeOf read on a later pass.
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    // `offset` runs down from the top while anchored positions run up, hence the minus. A child of
    // 100 by 40 at offset {10, 20} with a centered pivot gets {60, -40}.
    r.anchoredPosition = {offset.x + r.pivot.x * size.x, -(offset.y + (1 - r.pivot.y) * size.y)};
}

// Relies on the enum listing its values row by row, three to a row: value 5 is column 2, row 1 and
// gives {1, 0.5}.
glm::vec2 LayoutGroup::AlignmentFactor(Alignment a) {
    const int i = static_cast<int>(a);
    const int column = i % 3, row = i / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};  // x: left..right, y: top..bottom
}

// Sizes add up along the group's axis, and the largest counts across it. Widths of 50 and 70 with
// spacing 10 and padding 5 on each side make a row 140 wide.
glm::vec2 LinearLayoutGroup::Preferred(const GameObject& self) const {
    const int axis = _horizontal ? 0 : 1;
    glm::vec2 total{0, 0};
    const auto& members = MembersForPreferred(self);
    for (auto* m : members) {
        const glm::vec2 p = KeptSizeOf(*m, controlChildWidth, controlChildHeight);
        total[axis] += p[axis];
        total[1 - axis] = std::max(total[1 - axis], p[1 - axis]);
    }
    // The check also keeps the unsigned `size() - 1` from wrapping around when there are no
    // members.
    if (members.size() > 1) total[axis] += spacing * static_cast<float>(members.size() - 1);
    return total + glm::vec2(paddingLeft + paddingRight, paddingTop + paddingBottom);
}

void LinearLayoutGroup::Arrange(GameObject& self, glm::vec4 rect) const {
    const auto& members = MembersForArrange(self);
    if (members.empty()) return;
    const int axis = _horizontal ? 0 : 1;
    const glm::vec2 inner{rect.z - paddingLeft - paddingRight, rect.w - paddingTop - paddingBottom};
    const bool control[2] = {controlChildWidth, controlChildHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

    std::vector<glm::vec2>& sizes = _sizes;
    sizes.clear();
    float used = spacing * static_cast<float>(members.size() - 1);
    float flexible = 0;
    for (auto* m : members) {
        glm::vec2 s = KeptSizeOf(*m, control[0], control[1]);
        if (control[1 - axis] && expand[1 - axis]) s[1 - axis] = inner[1 - axis];
        sizes.push_back(s);
        used += s[axis];
        auto* o = m->GetComponent<LayoutOverride>();
        flexible += o ? (_horizontal ? o->flexibleWidth : o->flexibleHeight) : 0;
    }
    // Negative when the children are too long; they are not shrunk then and run past the end.
    const float extra = inner[axis] - used;
    // Only a group that grows its children fills its length; one that keeps their sizes aligns them in it.
    if (control[axis] && extra > 0 && (flexible > 0 || expand[axis])) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            auto* o = members[i]->GetComponent<LayoutOverride>();
            const float f = o ? (_horizontal ? o->flexibleWidth : o->flexibleHeight) : 0;
            // Weights share the room in proportion: 60 spare units over weights 1 and 2 give 20
            // and 40, and a child without weight gets nothing. Equal shares apply only when no
            // child has a weight.
            if (flexible > 0)
                sizes[i][axis] += extra * f / flexible;
            else if (expand[axis])
                sizes[i][axis] += extra / static_cast<float>(members.size());
        }
        used = inner[axis];
    }
    const glm::vec2 align = AlignmentFactor(childAlignment);
    // Clamped, so children that are too long start at the padding whatever the alignment.
    float cursor = std::max(0.f, inner[axis] - used) * align[axis];
    for (std::size_t i = 0; i < members.size(); ++i) {
        glm::vec2 offset;
        offset[axis] = cursor;
        // Not clamped: a centered child 140 high in 100 starts at -20 and sticks out equally on
        // both sides.
        offset[1 - axis] = (inner[1 - axis] - sizes[i][1 - axis]) * align[1 - axis];
        Place(*members[i], offset + glm::vec2(paddingLeft, paddingTop), sizes[i]);
        cursor += sizes[i][axis] + spacing;
    }
}

int GridLayoutGroup::Columns(float width, int count) const {
    if (columns > 0) return columns;
    // n cells need only n - 1 gaps, so one gap is added to the width first: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3.
    const int fit = static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x)));
    // At least one column, since callers divide by the result, and no more than there are members,
    // so a short single row is aligned by its real width.
    return std::max(1, std::min(fit, std::max(count, 1)));
}

glm::vec2 GridLayoutGroup::Preferred(const GameObject& self) const {
    const int count = static_cast<int>(MembersForPreferred(self).size());
    const RectData* r = self.GetTransform().Rect();
    // Without rectangle data the width of one cell is used, which fits one column unless `columns`
    // is set.
    const int cols = Columns(r ? r->rect.z - paddingLeft - paddingRight : cellSize.x, count);
    // Rounds up, so seven members in three columns take three rows.
    const int rows = (count + cols - 1) / cols;
    auto span = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.f; };
    return {span(std::min(cols, count), cellSize.x, spacing.x) + paddingLeft + paddingRight,
            span(rows, cellSize.y, spacing.y) + paddingTop + paddingBottom};
}

void GridLayoutGroup::Arrange(GameObject& self, glm::vec4 rect) const {
    const auto& members = MembersForArrange(self);
    const int count = static_cast<int>(members.size());
    if (count == 0) return;
    const glm::vec2 inner{rect.z - paddingLeft - paddingRight, rect.w - paddingTop - paddingBottom};
    const int cols = Columns(inner.x, count);
    const int rows = (count + cols - 1) / cols;
    // Each cell is counted with a gap after it, and the surplus last gap is taken off again.
    const glm::vec2 used{std::min(cols, count) * (cellSize.x + spacing.x) - spacing.x,
                         rows * (cellSize.y + spacing.y) - spacing.y};
    const glm::vec2 start = glm::max(glm::vec2(0), inner - used) * AlignmentFactor(childAlignment);
    for (int i = 0; i < count; ++i) {
        // Cells fill row by row: with three columns, member 4 goes to column 1 of row 1. A last
        // row that is not full starts at the same left edge as the others.
        const int column = i % cols, row = i / cols;
        const glm::vec2 cell{static_cast<float>(column), static_cast<float>(row)};
        Place(*members[static_cast<std::size_t>(i)],
              glm::vec2(paddingLeft, paddingTop) + start + cell * (cellSize + spacing), cellSize);
    }
}

}  // namespace Engine
