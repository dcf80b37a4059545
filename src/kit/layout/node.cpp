/*
 * Turns a described node tree into live UI objects in two passes. Create walks down the tree,
 * placing each object and running its steps before making its children. Wire then walks down again
 * for the late steps, such as bindings and click handlers, which may need objects anywhere in the
 * tree. Build keeps a new root inactive through both passes. The chained setters just record
 * values or queue steps, so they have to be called before the build to have an effect on it.
 */
#include "kit/layout/node.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_override.h"

namespace GameKit::Layout {

namespace {
// Fractions of the parent's rectangle: (0, 0) is its bottom left corner and (1, 1) its top right.
struct AnchorBox {
    glm::vec2 min, max, pivot;
};

// An axis is stretched when min and max differ on it, which is what ApplyRect tests. TopStretch,
// for example, runs from x 0 to 1 while y stays at 1.
AnchorBox AnchorOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopLeft:
            return {{0, 1}, {0, 1}, {0, 1}};
        case Anchor::Top:
            return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
        case Anchor::TopRight:
            return {{1, 1}, {1, 1}, {1, 1}};
        case Anchor::Left:
            return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
        case Anchor::Center:
            return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
        case Anchor::Right:
            return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
        case Anchor::BottomLeft:
            return {{0, 0}, {0, 0}, {0, 0}};
        case Anchor::Bottom:
            return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
        case Anchor::BottomRight:
            return {{1, 0}, {1, 0}, {1, 0}};
        case Anchor::TopStretch:
            return {{0, 1}, {1, 1}, {0.5f, 1}};
        case Anchor::BottomStretch:
            return {{0, 0}, {1, 0}, {0.5f, 0}};
        case Anchor::MiddleStretch:
            return {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}};
        case Anchor::LeftStretch:
            return {{0, 0}, {0, 1}, {0, 0.5f}};
        case Anchor::RightStretch:
            return {{1, 0}, {1, 1}, {1, 0.5f}};
        case Anchor::Fill:
            return {{0, 0}, {1, 1}, {0.5f, 0.5f}};
    }
    // Reached only by a value outside the enum, which is then treated as Center.
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
}
}  // namespace

Node& Node::At(Anchor anchor) {
    _rect.anchored = true;
    _rect.anchor = anchor;
    return *this;
}

Node& Node::Fill(float left, float bottom, float right, float top) {
    At(Anchor::Fill);
    // Kept in the order x left, y bottom, z right, w top, which ApplyRect relies on. A later At
    // keeps these insets, and they still count on any axis its anchor stretches.
    _rect.insets = {left, bottom, right, top};
    return *this;
}

Node& Node::Size(float width, float height) {
    _rect.size = {width, height};
    _rect.widthSet = _rect.heightSet = true;
    return *this;
}

Node& Node::Width(float width) {
    _rect.size.x = width;
    // The flag lets ApplyRect tell a requested width from the default of 100, so that it can
    // override the insets on a stretched axis.
    _rect.widthSet = true;
    return *this;
}

Node& Node::Height(float height) {
    _rect.size.y = height;
    _rect.heightSet = true;
    return *this;
}

Node& Node::Offset(float x, float y) {
    _rect.offset = {x, y};
    return *this;
}

Node& Node::Pivot(float x, float y) {
    _rect.pivotSet = true;
    _rect.pivot = {x, y};
    return *this;
}

Node& Node::Rotation(float degrees) {
    _rotation = degrees;
    return *this;
}

Node& Node::Scale(float scale) {
    _scale = scale;
    return *this;
}

Node& Node::Hidden(bool hidden) {
    _hidden = hidden;
    return *this;
}

Node& Node::Layer(int layer) {
    _layer = layer;
    return *this;
}

Node& Node::Preferred(float width, float height, float flexibleWidth, float flexibleHeight) {
    return Then([=](Engine::GameObject& o, const BuildContext&) {
        // Reuses the component if IgnoreLayout has already added it, so the two calls can be
        // combined in either order on one object.
        auto* layout = o.GetComponent<Engine::LayoutOverride>();
        if (!layout) layout = &o.AddComponent<Engine::LayoutOverride>();
        layout->preferredWidth = width;
        layout->preferredHeight = height;
        layout->flexibleWidth = flexibleWidth;
        layout->flexibleHeight = flexibleHeight;
    });
}

Node& Node::IgnoreLayout() {
    return Then([](Engine::GameObject& o, const BuildContext&) {
        auto* layout = o.GetComponent<Engine::LayoutOverride>();
        if (!layout) layout = &o.AddComponent<Engine::LayoutOverride>();
        layout->ignoreLayout = true;
    });
}

Node& Node::OnClick(std::function<void()> action) {
    // Queued as a late step, so a Button added by any of the node's ordinary steps is found and
    // used.
    _late.push_back([action = std::move(action)](Engine::GameObject& o, const BuildContext&) {
        Engine::Button* button = o.GetComponent<Engine::Button>();
        if (!button) button = &o.AddComponent<Engine::Button>();
        button->onClick.Add(action, button);
    });
    return *this;
}

void Node::ApplyRect(Engine::GameObject& object) const {
    Engine::RectData& rect = Engine::RectOf(object);
    const AnchorBox box = AnchorOf(_rect.anchored ? _rect.anchor : Anchor::Center);
    rect.anchorMin = box.min;
    rect.anchorMax = box.max;
    rect.pivot = _rect.pivotSet ? _rect.pivot : box.pivot;
    // Along a stretched axis the size is what the insets leave; elsewhere it is the size asked for.
    const bool stretchX = box.min.x != box.max.x, stretchY = box.min.y != box.max.y;
    const glm::vec4 in = _rect.insets;
    // On a stretched axis this is the difference from the anchor span: insets of 20 left and 40
    // right give -60, so a parent 1080 wide leaves 1020.
    rect.sizeDelta.x = stretchX ? -(in.x + in.z) : _rect.size.x;
    rect.sizeDelta.y = stretchY ? -(in.y + in.w) : _rect.size.y;
    // An explicit width replaces the inset result, but is still measured against the anchor span
    // on this axis.
    if (stretchX && _rect.widthSet) rect.sizeDelta.x = _rect.size.x;
    if (stretchY && _rect.heightSet) rect.sizeDelta.y = _rect.size.y;
    // Unequal insets move the centre by half their difference. With 20 left and 40 right in a
    // width of 1080, the box runs from 20 to 1040, and its centre lies at 530, which is 10 left of
    // the middle.
    rect.anchoredPosition =
        _rect.offset + glm::vec2(stretchX ? (in.x - in.z) * 0.5f : 0, stretchY ? (in.y - in.w) * 0.5f : 0);
    auto& t = object.GetTransform();
    // Default rotation and scale are not written, so an object passed to BuildViewInto keeps the
    // values it came with.
    if (_rotation != 0) t.SetLocalEulerAngles({0, 0, _rotation});
    if (_scale != 1) t.SetLocalScale(glm::vec3(_scale));
    t.Invalidate();
}

// The context may carry no owner yet: BuildView and BuildViewInto find it on the root only after
// this pass. Steps that need the owner therefore belong in the late list.
void Node::Create(Engine::GameObject& object, const BuildContext& ctx) const {
    ApplyRect(object);
    // The default of -1 leaves the object's layer unchanged.
    if (_layer >= 0) object.SetLayer(_layer);
    for (auto& step : _steps) step(object, ctx);
    for (auto& child : _children) child.Create(object.CreateChild(child._name), ctx);
}

void Node::Wire(Engine::GameObject& object, const BuildContext& ctx) const {
    // Runs before the child list is read, so objects that a late step adds to this one are already
    // in it.
    for (auto& step : _late) step(object, ctx);
    // Children were created in order; match them by position.
    std::size_t index = 0;
    const auto& children = object.Children();
    // Objects with other names are passed over, such as those a step created itself. If the tree
    // describes A and B and the object holds A, X, B, the index goes from A past X to B.
    for (auto& child : _children) {
        while (index < children.size() && children[index]->Name() != child._name) ++index;
        // No remaining object has this name, so this child and the ones after it are left unwired.
        if (index == children.size()) break;
        // Moving past the match gives siblings that share a name an object each.
        child.Wire(*children[index++], ctx);
    }
    // Switched off after the children, so a hidden node's whole subtree is still wired.
    if (_hidden) object.SetActive(false);
}

Engine::GameObject& Node::BuildInactive(Engine::GameObject& parent, Engine::Component* owner) const {
    Engine::GameObject& root = parent.CreateChild(_name);
    root.SetActive(false);
    Create(root, BuildContext{owner});
    return root;
}

void Node::Finish(Engine::GameObject& root, const BuildContext& ctx) const {
    Wire(root, ctx);
    // Activation comes last, when the bindings are in place; a hidden root simply stays off.
    if (!_hidden) root.SetActive(true);
}

Engine::GameObject& Node::Build(Engine::GameObject& parent, Engine::Component* owner) const {
    Engine::GameObject& root = BuildInactive(parent, owner);
    Finish(root, BuildContext{owner});
    return root;
}

void AddCanvas(Engine::GameObject& object) {
    // An existing canvas is kept, so calling this again on the same object adds no second one.
    if (!object.GetComponent<Engine::Canvas>()) object.AddComponent<Engine::Canvas>();
}

Node Row(std::string name, float spacing, Engine::Alignment align) {
    return Node(std::move(name)).With<Engine::HorizontalLayoutGroup>([=](Engine::HorizontalLayoutGroup& g) {
        g.spacing = spacing;
        g.childAlignment = align;
        // Children are not forced to expand, which leaves spare room to the flexible values set
        // through Preferred.
        g.childForceExpandWidth = g.childForceExpandHeight = false;
    });
}

Node Column(std::string name, float spacing, Engine::Alignment align) {
    // The settings are captured by value, because this runs at build time, long after Column has
    // returned.
    return Node(std::move(name)).With<Engine::VerticalLayoutGroup>([=](Engine::VerticalLayoutGroup& g) {
        g.spacing = spacing;
        g.childAlignment = align;
        g.childForceExpandWidth = g.childForceExpandHeight = false;
    });
}

}  // namespace GameKit::Layout
