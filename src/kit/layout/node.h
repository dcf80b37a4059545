#pragma once

// A declarative description of a UI object tree. A screen's look is a function that returns one Node tree and
// builds it:
//
//     return Layout::Screen<UIRevive>("UIRevive")
//         .Children({
//             Style::Backdrop(),
//             Layout::Column("Content", 56).Top(320).Children({
//                 Style::Title("Title", "Keep going?"),
//                 Style::PillButton("Revive", "REVIVE", Style::Gold).OnClick(&UIRevive::OnBuyButtonClick),
//                 Style::TextButton("NoThanks", "No, thanks").Bind(&UIRevive::_noThanksButton),
//             }),
//         })
//         .BuildView<UIRevive>(parent);
//
// The root's component of the owner type is the owner of the tree: `Bind` stores a built object or component in
// one of its members and `OnClick` connects one of its methods, both checked by the compiler. Building runs under
// an inactive root, so every hook sees its references wired when the tree is switched on.

#include "engine/graphics/color.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace GameKit::Layout {

/// What a build is for: the owner whose members the nodes bind.
class BuildContext final {
public:
    Engine::Component* owner = nullptr;

    template <class Owner>
    Owner& OwnerAs() const {
        auto* typed = dynamic_cast<Owner*>(owner);
        if (!typed) throw std::logic_error("a layout binds to an owner of another type");
        return *typed;
    }
};

/// Nine points of a rectangle and the three stretches along each side, for anchoring.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopStretch,     ///< full width along the top edge
    BottomStretch,  ///< full width along the bottom edge
    MiddleStretch,  ///< full width through the middle
    LeftStretch,    ///< full height along the left edge
    RightStretch,   ///< full height along the right edge
    Fill,           ///< the whole parent
};

class Node {
public:
    using Step = std::function<void(Engine::GameObject&, const BuildContext&)>;

    explicit Node(std::string name) : _name(std::move(name)) {}

    // --- placement, in canvas units (the reference canvas is 1080 x 1920) ---

    /// Anchors the object; its pivot is the anchor point unless set.
    Node& At(Anchor anchor);
    /// Fills the parent, inset by left, bottom, right and top.
    Node& Fill(float left = 0, float bottom = 0, float right = 0, float top = 0);
    Node& Size(float width, float height);
    Node& Width(float width);
    Node& Height(float height);
    /// Offset from the anchor point (x right, y up).
    Node& Offset(float x, float y);
    Node& Pivot(float x, float y);
    /// Shortcuts: anchored to that edge, `distance` in from it.
    Node& Top(float distance) { return At(Anchor::Top).Offset(0, -distance); }
    Node& Bottom(float distance) { return At(Anchor::Bottom).Offset(0, distance); }
    Node& Rotation(float degrees);
    Node& Scale(float scale);
    /// Inactive once built.
    Node& Hidden(bool hidden = true);
    Node& Layer(int layer);
    /// The size a layout group gives this object (-1 leaves an axis to the content); `flexible` shares what is left.
    Node& Preferred(float width, float height, float flexibleWidth = 0, float flexibleHeight = 0);
    /// Taken out of its parent's layout group.
    Node& IgnoreLayout();

    // --- components ---

    /// Adds a component and lets `configure` set it up.
    template <class C, class F>
    Node& With(F configure) {
        _steps.push_back([configure = std::move(configure)](Engine::GameObject& o, const BuildContext&) {
            configure(o.AddComponent<C>());
        });
        return *this;
    }
    template <class C>
    Node& With() {
        _steps.push_back([](Engine::GameObject& o, const BuildContext&) { o.AddComponent<C>(); });
        return *this;
    }
    /// Changes a component that an earlier step added.
    template <class C, class F>
    Node& Configure(F configure) {
        _steps.push_back([configure = std::move(configure)](Engine::GameObject& o, const BuildContext&) {
            if (C* c = o.GetComponent<C>()) configure(*c);
        });
        return *this;
    }
    /// Runs any step on the built object (for what the other calls do not cover).
    Node& Then(Step step) {
        _steps.push_back(std::move(step));
        return *this;
    }

    /// Runs a step once the whole tree exists, with the owner known (to reach into a composed widget's parts).
    Node& AfterBuild(Step step) {
        _late.push_back(std::move(step));
        return *this;
    }

    /// Stores this node's component C (or its object) in a member of the owner.
    template <class Owner, class C>
    Node& Bind(C* Owner::* member) {
        _late.push_back([member](Engine::GameObject& o, const BuildContext& ctx) {
            Owner& owner = ctx.OwnerAs<Owner>();
            if constexpr (std::is_same_v<C, Engine::GameObject>) {
                owner.*member = &o;
            } else {
                C* c = o.GetComponent<C>();
                if (!c) throw std::logic_error("layout: '" + o.Name() + "' has no component to bind");
                owner.*member = c;
            }
        });
        return *this;
    }
    /// The same for a member that holds a handle.
    template <class Owner, class C>
    Node& Bind(Engine::Handle<C> Owner::* member) {
        _late.push_back([member](Engine::GameObject& o, const BuildContext& ctx) {
            Owner& owner = ctx.OwnerAs<Owner>();
            if constexpr (std::is_same_v<C, Engine::GameObject>)
                owner.*member = Engine::Handle<C>(o);
            else
                owner.*member = Engine::Handle<C>(o.GetComponent<C>());
        });
        return *this;
    }
    /// Connects the Button on this node (added when missing) to a method of the owner.
    template <class Owner>
    Node& OnClick(void (Owner::*method)()) {
        _late.push_back([method](Engine::GameObject& o, const BuildContext& ctx) {
            Owner& owner = ctx.OwnerAs<Owner>();
            Engine::Button* button = o.GetComponent<Engine::Button>();
            if (!button) button = &o.AddComponent<Engine::Button>();
            button->onClick.Add(&owner, method);
        });
        return *this;
    }
    /// Connects the Button on this node to a method of the owner called with `value`: one method serves a row of
    /// buttons that differ only in what they pass.
    template <class Owner, class Value>
    Node& OnClick(void (Owner::*method)(Value), Value value) {
        _late.push_back([method, value](Engine::GameObject& o, const BuildContext& ctx) {
            Owner& owner = ctx.OwnerAs<Owner>();
            Engine::Button* button = o.GetComponent<Engine::Button>();
            if (!button) button = &o.AddComponent<Engine::Button>();
            button->onClick.Add([&owner, method, value] { (owner.*method)(value); }, &owner);
        });
        return *this;
    }
    /// Connects the Button on this node to any callable.
    Node& OnClick(std::function<void()> action);

    // --- children ---

    Node& Child(Node child) {
        _children.push_back(std::move(child));
        return *this;
    }
    Node& Children(std::initializer_list<Node> children) {
        for (auto& c : children) _children.push_back(c);
        return *this;
    }
    Node& Children(std::vector<Node> children) {
        for (auto& c : children) _children.push_back(std::move(c));
        return *this;
    }

    // --- building ---

    /// Builds the tree under `parent` (inactive until it is complete) and answers its root object.
    Engine::GameObject& Build(Engine::GameObject& parent, Engine::Component* owner = nullptr) const;
    /// Builds a tree whose root carries the owner component `T` and answers that component.
    template <class T>
    T& BuildView(Engine::GameObject& parent) const {
        Engine::GameObject& root = BuildInactive(parent, nullptr);
        T* view = root.GetComponent<T>();
        if (!view) throw std::logic_error("layout: the root of '" + _name + "' has no view component");
        BuildContext ctx{view};
        Finish(root, ctx);
        return *view;
    }

    /// Builds the tree onto `root` itself (the empty object a view template is given) rather than a new child, and
    /// answers the owner component `T` that this node's steps add. The root keeps its own name and activity.
    template <class T>
    T& BuildViewInto(Engine::GameObject& root) const {
        Create(root, BuildContext{});
        T* view = root.GetComponent<T>();
        if (!view) throw std::logic_error("layout: the root of '" + _name + "' has no view component");
        Wire(root, BuildContext{view});
        return *view;
    }

    const std::string& Name() const { return _name; }

private:
    struct Rect {
        bool anchored = false;
        Anchor anchor = Anchor::Center;
        glm::vec4 insets{0};
        bool pivotSet = false;
        glm::vec2 pivot{0.5f};
        bool widthSet = false, heightSet = false;
        glm::vec2 size{100, 100};
        glm::vec2 offset{0};
    };
    Engine::GameObject& BuildInactive(Engine::GameObject& parent, Engine::Component* owner) const;
    void Create(Engine::GameObject& object, const BuildContext& ctx) const;
    void Wire(Engine::GameObject& object, const BuildContext& ctx) const;
    void Finish(Engine::GameObject& root, const BuildContext& ctx) const;
    void ApplyRect(Engine::GameObject& object) const;

    std::string _name;
    Rect _rect;
    float _rotation = 0, _scale = 1;
    bool _hidden = false;
    int _layer = -1;
    std::vector<Step> _steps;  ///< run as the object is created, before its children
    std::vector<Step> _late;   ///< run once the whole tree exists (bindings, connections)
    std::vector<Node> _children;
};

// --- generic elements ---

/// Gives an object its own canvas (drawing order and taps of its own).
void AddCanvas(Engine::GameObject& object);

/// An empty rectangle.
inline Node Box(std::string name) { return Node(std::move(name)); }
/// A rectangle that lays its children out in a row or a column.
Node Row(std::string name, float spacing = 0, Engine::Alignment align = Engine::Alignment::MiddleCenter);
Node Column(std::string name, float spacing = 0, Engine::Alignment align = Engine::Alignment::UpperCenter);
/// A root that fills its parent and carries a canvas and the owner component T.
template <class T>
Node Screen(std::string name) {
    return Node(std::move(name)).Fill().Then([](Engine::GameObject& o, const BuildContext&) {
        AddCanvas(o);
        o.AddComponent<T>();
    });
}

}  // namespace GameKit::Layout
