// The look of the kit's GM controls: one row per control, built with the layout builder.
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "kit/debug_panel/gm_gui_concept.h"
#include "kit/layout/node.h"

namespace GameKit::GM {

namespace {
using Layout::Node;

// Shared by the rows and their direct children, so each part asks for the row's full height; the
// toggle box also uses it as its width to stay square.
constexpr float kRowHeight = 96;
// The input and drop-down rows share this label width, so their fields start at the same distance
// from the left.
constexpr float kLabelWidth = 560;

Engine::Color Raised() { return Engine::Color::Hex("#2B2663"); }
Engine::Color Ink() { return Engine::Color::Hex("#0E0B26"); }
Engine::Color Cyan() { return Engine::Color::Hex("#3FE0F0"); }

Node Background(std::string name, Engine::Color color) {
    return Node(std::move(name)).With<Engine::Image>([color](Engine::Image& i) { i.SetColor(color); });
}

Node Text(std::string name, std::string text, float fontSize = 34) {
    return Node(std::move(name)).With<Engine::Label>([text = std::move(text), fontSize](Engine::Label& l) {
        l.SetText(text);
        l.fontSize = fontSize;
        l.alignment = Engine::Alignment::MiddleLeft;
        // Labels here lie over buttons, so the text opts out of raycasts to leave the press to the
        // control behind it.
        l.raycastTarget = false;
    });
}

/// A row as tall as a control, stretched to the panel's width by its column.
Node Row(std::string name) {
    // No preferred width (-1) but a stretch factor of 1 across and 0 down: the row takes the width
    // on offer and keeps its height of 96.
    return Layout::Row(std::move(name), 16).Preferred(-1, kRowHeight, 1, 0).Height(kRowHeight);
}

/// A step that stores the object in a handle member of its parent's component C (the parent's components exist
/// before its children are built).
template <class C>
Node::Step AsPart(Engine::Handle<Engine::GameObject> C::* member) {
    // For members that hold a plain object handle, such as a placeholder or a check mark. An
    // object without a parent, or whose parent lacks C, is left unlinked without an error.
    return [member](Engine::GameObject& o, const Layout::BuildContext&) {
        if (C* owner = o.Parent() ? o.Parent()->GetComponent<C>() : nullptr)
            owner->*member = Engine::Handle<Engine::GameObject>(o);
    };
}

template <class C>
GMGuiConcept::Template<C> Make(Node tree) {
    // The returned function owns the tree description, so it can be called repeatedly after
    // Default has returned; each call builds a control under the given parent.
    return [tree = std::move(tree)](Engine::GameObject& parent) -> C& { return tree.BuildView<C>(parent); };
}
}  // namespace

GMGuiConcept GMGuiConcept::Default() {
    GMGuiConcept gui;
    // The row itself is the button: ButtonActionable sits beside Button on one object, which its
    // Awake relies on when `me` is not set.
    gui.ButtonPrefab = Make<ButtonActionable>(
        Row("Button")
            .With<Engine::Image>([](Engine::Image& i) { i.SetColor(Raised()); })
            .With<Engine::Button>()
            .With<ButtonActionable>()
            .Children({Text("Label", "").Preferred(-1, kRowHeight, 1, 0).Bind(&ButtonActionable::uiLable)})
            .Bind(&ButtonActionable::me));

    // All three parts have to be bound, or IsComplete fails and Binding ignores the commands. The
    // placeholder is where OnSelected writes the parameter names.
    gui.GMCommandPrefab = Make<GMCommandActionable>(Row("Command").With<GMCommandActionable>().Children({
        Background("Entries", Raised())
            .Preferred(420, kRowHeight)
            .With<Engine::Dropdown>()
            .Bind(&GMCommandActionable::_dropdown),
        Background("Arguments", Ink())
            .Preferred(-1, kRowHeight, 1, 0)
            .With<Engine::InputField>()
            .Children({Text("Placeholder", "", 28).Fill(16, 0, 16, 0).Then(AsPart(&Engine::InputField::placeholder))})
            .Bind(&GMCommandActionable::_inputField),
        Background("Run", Cyan())
            .Preferred(140, kRowHeight)
            .With<Engine::Button>()
            .Children({Text("Label", "RUN").Fill(16, 0, 16, 0)})
            .Bind(&GMCommandActionable::_button),
    }));

    // The check is inset by 18 on each side of the 96 box, which leaves 96 - 2 * 18 = 60 for the
    // mark.
    gui.TogglePrefab = Make<ToggleActionable>(Row("Toggle").With<ToggleActionable>().Children({
        Text("Label", "").Preferred(-1, kRowHeight, 1, 0).Bind(&ToggleActionable::uiLable),
        Background("Box", Raised())
            .Preferred(kRowHeight, kRowHeight)
            .With<Engine::Toggle>()
            .Children({Background("Check", Cyan()).Fill(18, 18, 18, 18).Then(AsPart(&Engine::Toggle::graphic))})
            .Bind(&ToggleActionable::toggle),
    }));

    gui.InputFieldPrefab = Make<InputFieldActionable>(Row("Input").With<InputFieldActionable>().Children({
        Text("Label", "").Preferred(kLabelWidth, kRowHeight).Bind(&InputFieldActionable::uiLable),
        Background("Field", Ink())
            .Preferred(-1, kRowHeight, 1, 0)
            .With<Engine::InputField>()
            .Bind(&InputFieldActionable::inputField),
    }));

    // Starts with no options; Binding supplies them from the field's values.
    gui.DropdownPrefab = Make<DropdownOptionsActionable>(
        Row("Dropdown")
            .With<DropdownOptionsActionable>()
            .Children({
                Text("Label", "").Preferred(kLabelWidth, kRowHeight).Bind(&DropdownOptionsActionable::uiLable),
                Background("Options", Raised())
                    .Preferred(-1, kRowHeight, 1, 0)
                    .With<Engine::Dropdown>()
                    .Bind(&DropdownOptionsActionable::dropdown),
            }));
    return gui;
}

}  // namespace GameKit::GM
