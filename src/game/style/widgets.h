#pragma once

// The pieces of the house look, as layout nodes: backdrops, cards, texts, icons, pill and round buttons, tags,
// bars, star rows and the coin counter. Screens compose them; sizes are canvas units.

#include "engine/core/life.h"
#include "engine/ui/label.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/style/fonts.h"
#include "game/style/palette.h"
#include "kit/layout/node.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
class Image;
}

namespace Cadenzo::Style {

using GameKit::Layout::Node;

/// A step for a screen's root: its canvas keeps the whole reference screen visible on wide screens too.
Node::Step FitsWideScreens();
/// A full-screen dim behind popups (ink at `alpha`), which also swallows taps.
Node Backdrop(float alpha = 0.86f);
/// A backdrop whose tap calls `close` on the screen. It neither shrinks nor darkens while pressed, so a tap at the
/// screen's very edge is still released inside it.
template <class Owner>
Node ClosingBackdrop(void (Owner::*close)(), float alpha = 0.86f) {
    return Backdrop(alpha)
        .With<Engine::Button>([](Engine::Button& b) {
            b.pressedScale = 1;
            b.pressedTint = Engine::Color::White();
        })
        .OnClick(close);
}
/// A rounded panel in the panel colour (or `color`), `radius` 24 or 40.
Node Card(std::string name, Engine::Color color = Panel, int radius = 24);
/// A label.
Node Label(std::string name, std::string text, const TextStyle& style);
/// A kit picture, tinted, with no size of its own (place it with Fill or Size).
Node Art(std::string name, const std::string& sprite, Engine::Color color = Engine::Color::White());
/// A picture by resource path (covers, medals, tags), shown whole in its rectangle.
Node Artwork(std::string name, const std::string& resourcePath, float width, float height);
/// A label that wraps and shrinks down to `minSize` to fit its rectangle (popup messages).
Node Paragraph(std::string name, std::string text, const TextStyle& style, float minSize = 28);
/// The close button in the top right corner of a card.
Node CloseButton(std::string name = "Close");
/// A step for `AfterBuild` that stores the label of a pill or text button in a member of the owner.
template <class Owner>
Node::Step ButtonLabel(Engine::Handle<Engine::Label> Owner::* member) {
    return [member](Engine::GameObject& button, const GameKit::Layout::BuildContext& ctx) {
        ctx.OwnerAs<Owner>().*member =
            Engine::Handle<Engine::Label>(button.GetComponentInChildren<Engine::Label>(true));
    };
}
/// Named looks on an object ("On"/"Off", "Coin"/"Ad"...), for `AfterBuild`: gives the object a visual-state
/// switcher (its own, when it has one already) whose state `name` shows the listed descendants (by path) and hides
/// every other path that any state lists; the first state is shown. Stores the switcher in the owner's member when one
/// is given.
struct StatePart {
    std::string name;
    std::vector<std::string> show;
};
Node::Step States(std::vector<StatePart> states);
template <class Owner>
Node::Step States(std::vector<StatePart> states, Engine::Handle<Engine::VisualStateSwitcher> Owner::* member) {
    Node::Step build = States(std::move(states));
    return [build, member](Engine::GameObject& o, const GameKit::Layout::BuildContext& ctx) {
        build(o, ctx);
        ctx.OwnerAs<Owner>().*member =
            Engine::Handle<Engine::VisualStateSwitcher>(o.GetComponent<Engine::VisualStateSwitcher>());
    };
}
/// A step for `AfterBuild` on an object that carries the component `Holder` (a widget inside a screen, whose
/// members the screen's own `Bind` cannot reach): stores the part at `path` below it (or its component C) in a
/// member of that component. An empty path is the object itself.
template <class Holder, class C>
Node::Step BindPart(std::string path, Engine::Handle<C> Holder::* member) {
    return [path = std::move(path), member](Engine::GameObject& o, const GameKit::Layout::BuildContext&) {
        Holder* holder = o.GetComponent<Holder>();
        Engine::GameObject* part = path.empty() ? &o : o.Find(path);
        if (!holder || !part) throw std::logic_error("layout: no part '" + path + "' under '" + o.Name() + "'");
        if constexpr (std::is_same_v<C, Engine::GameObject>)
            holder->*member = Engine::Handle<C>(*part);
        else
            holder->*member = Engine::Handle<C>(part->GetComponent<C>());
    };
}
/// A kit icon, tinted.
Node Icon(std::string name, const std::string& icon, float size = 72, Engine::Color color = Text);
/// A gradient pill with a label (and an optional leading icon); a Button that presses and clicks (ButtonInteractive).
Node PillButton(std::string name, std::string text, Accent accent, float width = 420, float height = 120,
                const std::string& icon = {});
/// A gradient pill with its text on the left and a coin with a price ("Price") on the right; a Button that presses
/// and clicks.
Node PricePillButton(std::string name, std::string text, Accent accent, float width = 640, float height = 130);
/// A raised disc with an icon; a Button that presses and clicks.
Node RoundButton(std::string name, const std::string& icon, float size = 120, Engine::Color color = Raised);
/// A text that acts as a button ("No, thanks").
Node TextButton(std::string name, std::string text, const TextStyle& style = Caption());
/// A small rounded label such as "HARD" or "NEW BEST".
Node Tag(std::string name, std::string text, Engine::Color color, float width = 150, float height = 44);
/// A rounded bar whose fill child ("Fill") is an image filled horizontally.
Node ProgressBar(std::string name, float width, float height, Engine::Color fill = Gold, Engine::Color back = Raised);
/// Three star slots ("Star0".."Star2"), each with its gold star ("Lit") over it, lit by `LightStars`.
Node StarRow(std::string name, float starSize = 40, float spacing = 8);
/// Lights the first `count` stars of a row built by `StarRow` and dims the rest.
void LightStars(const Engine::Handle<Engine::GameObject> (&stars)[3], int count);
/// Shows on `medal` (when there is one) the picture the shipped medal table gives medal level `level`; a level the
/// table does not list leaves the picture as it is.
void ShowMedal(const Engine::Handle<Engine::Image>& medal, int level);
/// Shows the picture at `resourcePath` on `image` (when there is one), or hides the image when no path is given or
/// the picture is missing: a difficulty without a tag leaves no empty box. An image with a preferred height in a
/// layout group gets the picture's width at that height.
void ShowPictureOrHide(const Engine::Handle<Engine::Image>& image, const std::optional<std::string>& resourcePath);
/// A counter of the top bar: a dark, rimmed pill with an icon ("Icon", the coin by default) and the amount
/// ("Amount").
Node CoinCounter(std::string name, const std::string& icon = "coin", float width = 230,
                 Engine::Color iconColor = Engine::Color::White());
/// A slider on a rounded bar: a fill ("Fill") up to the value and a round handle ("Handle"); an Engine::Slider.
Node SliderBar(std::string name, float width, float height = 28, Engine::Color fill = Cyan);
/// A countdown ring: a dim track and a radial fill ("Fill") with a big number ("Number") inside.
Node Ring(std::string name, float size = 280, Engine::Color color = Pink);

}  // namespace Cadenzo::Style
