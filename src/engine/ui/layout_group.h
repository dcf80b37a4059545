#pragma once

#include "engine/scene/component.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

class GameObject;

/// Where children sit in the free space of a layout group.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Places the active children of its object. Children are anchored to the object's upper left corner; a child with
/// a LayoutOverride that ignores layout is left alone.
class LayoutGroup : public Component {
public:
    /// Canvas units inside the object's rectangle; 0 by default.
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Alignment childAlignment = Alignment::UpperLeft;

    void SetPadding(float all) { paddingLeft = paddingRight = paddingTop = paddingBottom = all; }
    /// Sets the children's rectangles inside `rect` (the object's own, in its own space).
    virtual void Arrange(GameObject& self, glm::vec4 rect) const = 0;
    /// The size that holds every child with the padding, in canvas units.
    virtual glm::vec2 Preferred(const GameObject& self) const = 0;

    /// A child's preferred size: its layout source, else the preferred size of its own group, else its size.
    static glm::vec2 PreferredOf(const GameObject& child);
    /// The size a child takes in a group: its preferred size on the axes the group controls, and on the others the
    /// size it was given (its preferred size when it was given none).
    static glm::vec2 KeptSizeOf(const GameObject& child, bool controlWidth, bool controlHeight);
    static bool Participates(const GameObject& child);
    /// Puts a child at offset (x, y) from the parent's upper left corner (y grows downwards) with a size.
    static void Place(GameObject& child, glm::vec2 offset, glm::vec2 size);
    static glm::vec2 AlignmentFactor(Alignment a);

protected:
    /// The children that take part in the layout, in order; the buffers are kept between frames so that laying
    /// out allocates nothing. Preferred and Arrange each have their own (one may run inside the other).
    const std::vector<GameObject*>& MembersForPreferred(const GameObject& self) const {
        return Members(self, _preferredMembers);
    }
    const std::vector<GameObject*>& MembersForArrange(const GameObject& self) const {
        return Members(self, _arrangeMembers);
    }

private:
    static const std::vector<GameObject*>& Members(const GameObject& self, std::vector<GameObject*>& out);
    mutable std::vector<GameObject*> _preferredMembers, _arrangeMembers;

protected:
    LayoutGroup() = default;
};

/// A row (horizontal) or a column of children.
class LinearLayoutGroup : public LayoutGroup {
public:
    /// Canvas units between neighbours; 0 by default.
    float spacing = 0;
    /// The group sets the children's width / height; off by default (children keep their own sizes).
    bool controlChildWidth = false, controlChildHeight = false;
    /// With the size controlled: children grow to fill the space; on by default, as a stretched column expects.
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    void Arrange(GameObject& self, glm::vec4 rect) const override;
    glm::vec2 Preferred(const GameObject& self) const override;

protected:
    explicit LinearLayoutGroup(bool horizontal) : _horizontal(horizontal) {}

private:
    bool _horizontal;
    mutable std::vector<glm::vec2> _sizes;  ///< of the members, kept between layouts
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

/// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup final : public LayoutGroup {
public:
    /// Canvas units; 100 x 100 by default.
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    /// Columns per row; 0 fits as many as the width allows. 0 by default.
    int columns = 0;

    void Arrange(GameObject& self, glm::vec4 rect) const override;
    glm::vec2 Preferred(const GameObject& self) const override;

private:
    int Columns(float width, int count) const;
};

/// Resizes its object to the preferred size of its layout group or layout source, per axis.
class ContentSizeFitter final : public Component {
public:
    /// false leaves that axis alone; both off by default.
    bool fitWidth = false, fitHeight = false;
};

}  // namespace Engine
