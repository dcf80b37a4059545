/*
 * Builds the house look's widgets as layout nodes and updates a few of them once they are built.
 * Most builders rest on the local `Picture` (kit sprite, tint, pointer flag) or on `Label`, which
 * goes through `SetUp`; buttons then add `Button` and `ButtonInteractive`. Child names such as
 * "Fill", "Handle" and "Lit" are a contract: later steps look parts up by them, so a rename must
 * be made on both sides. `LightStars`, `ShowMedal` and `ShowPictureOrHide` work on live objects
 * through handles and skip empty ones.
 */
#include "game/style/widgets.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_override.h"
#include "engine/ui/slider.h"
#include "engine/ui/visual_state_switcher.h"
#include "game/progression/medal_asset_level.h"
#include "game/style/button_interactive.h"
#include "game/style/canvas_fit.h"
#include "game/style/sprites.h"

#include <algorithm>
#include <stdexcept>

namespace Cadenzo::Style {

using GameKit::Layout::Anchor;

namespace {
void SetUp(Engine::Label& label, const std::string& text, const TextStyle& style) {
    label.SetText(text);
    label.fontSize = style.size;
    label.SetColor(style.color);
    label.alignment = style.align;
    label.wrap = false;
    label.overflow = Engine::Label::Overflow::Ellipsis;
    // Text lets the pointer through, so a label lying over a button does not take the press from
    // it. `TextButton` has to turn this back on.
    label.raycastTarget = false;
    // With no glyph source for this weight, the label keeps whatever source it already has.
    if (auto glyphs = Glyphs(style.weight)) label.SetGlyphSource(glyphs);
}

// The callback holds its own copy of the sprite name, so the caller's string need not outlive the
// call. `raycast` is off by default: decorations leave the pointer to what is under them, while
// cards, button bodies and the slider bar pass true.
Node Picture(std::string name, const std::string& sprite, Engine::Color color, bool raycast = false) {
    return Node(std::move(name)).With<Engine::Image>([sprite, color, raycast](Engine::Image& image) {
        Apply(image, Sprite(sprite));
        image.SetColor(color);
        image.raycastTarget = raycast;
    });
}

// Line icons ("icon_*") take the colour of what they sit on; pictures such as the coin and the stars keep their own.
Engine::Color IconTint(const std::string& icon, Engine::Color color) {
    // The choice rests on the name's prefix alone: "icon_close" is tinted, "coin" stays white,
    // that is, in its own colours. A new line icon needs the prefix to follow its surroundings.
    return icon.starts_with("icon_") ? color : Engine::Color::White();
}

const char* PillSprite(Accent accent) {
    switch (accent) {
        case Accent::Cyan:
            return "pill_cyan";
        case Accent::Pink:
            return "pill_pink";
        case Accent::Gold:
            return "pill_gold";
        case Accent::Violet:
            return "pill_violet";
    }
    // Reached only by a value outside the four accents; the switch has no default.
    return "pill_cyan";
}
}  // namespace

Node::Step FitsWideScreens() {
    return [](Engine::GameObject& root, const GameKit::Layout::BuildContext&) {
        // The check keeps a root that already carries a `CanvasFit` from getting a second one.
        if (!root.GetComponent<CanvasFit>()) root.AddComponent<CanvasFit>();
    };
}

Node Backdrop(float alpha) {
    // A plain image with no sprite; unlike the pieces made by `Picture`, it leaves the image's
    // pointer flag at its default.
    return Node("Backdrop").Fill().With<Engine::Image>([alpha](Engine::Image& image) {
        image.SetColor(Ink.WithAlpha(alpha));
    });
}

Node Card(std::string name, Engine::Color color, int radius) {
    // There are two panel pictures, so the radius is a threshold, not a measure: 32 still gives
    // the 24 panel, and 60 gives the 40 one. The card takes the pointer itself, so a tap on it
    // does not fall through to a backdrop behind.
    return Picture(std::move(name), radius >= 40 ? "panel_r40" : "panel_r24", color, true);
}

Node Label(std::string name, std::string text, const TextStyle& style) {
    return Node(std::move(name)).With<Engine::Label>([text = std::move(text), style](Engine::Label& label) {
        SetUp(label, text, style);
    });
}

Node Art(std::string name, const std::string& sprite, Engine::Color color) {
    return Picture(std::move(name), sprite, color);
}

Node Artwork(std::string name, const std::string& resourcePath, float width, float height) {
    return Node(std::move(name)).Size(width, height).With<Engine::Image>([resourcePath](Engine::Image& image) {
        // The qualifier picks the lookup by resource path rather than the local node builder of
        // the same name.
        Apply(image, Style::Picture(resourcePath));
        image.preserveAspect = true;
        image.raycastTarget = false;
    });
}

Node Paragraph(std::string name, std::string text, const TextStyle& style, float minSize) {
    return Label(std::move(name), std::move(text), style).Configure<Engine::Label>([minSize](Engine::Label& l) {
        // This must come after the label's own setup, which turns wrapping off.
        l.wrap = true;
        l.bestFit = true;
        l.minFontSize = minSize;
    });
}

Node CloseButton(std::string name) {
    // The negative offsets move the button inward from the corner.
    return RoundButton(std::move(name), "icon_close", 96).At(Anchor::TopRight).Offset(-36, -36);
}

// Collects the union of the paths listed by the states, then gives each state the full list, split
// into parts to show and parts to hide. With Off {} and On {"Lit"} the union is {"Lit"}: Off hides
// it and On shows it, so switching never depends on the state before. The parts must already exist
// when the step runs.
Node::Step States(std::vector<StatePart> states) {
    return [states = std::move(states)](Engine::GameObject& o, const GameKit::Layout::BuildContext&) {
        auto* switcher = o.GetComponent<Engine::VisualStateSwitcher>();
        // An existing switcher is reused, so applying the step again adds states to it instead of
        // making a second one.
        if (!switcher) switcher = &o.AddComponent<Engine::VisualStateSwitcher>();
        std::vector<std::string> all;
        for (const StatePart& s : states)
            for (const std::string& path : s.show)
                if (std::find(all.begin(), all.end(), path) == all.end()) all.push_back(path);
        for (const StatePart& s : states) {
            auto& state = switcher->AddState(s.name);
            for (const std::string& path : all) {
                Engine::GameObject* part = o.Find(path);
                // A mistyped path stops the build here with the names needed to find it, rather
                // than leaving a state that silently does nothing.
                if (!part) throw std::logic_error("layout: no part '" + path + "' under '" + o.Name() + "'");
                const bool shown = std::find(s.show.begin(), s.show.end(), path) != s.show.end();
                (shown ? state.activate : state.deactivate).push_back(Engine::Handle<Engine::GameObject>(*part));
            }
        }
        // An empty list still leaves a switcher on the object, but there is no first state to
        // show.
        if (!states.empty()) switcher->SetState(states.front().name);
    };
}

Node Icon(std::string name, const std::string& icon, float size, Engine::Color color) {
    return Picture(std::move(name), icon, color).Size(size, size);
}

Node PillButton(std::string name, std::string text, Accent accent, float width, float height, const std::string& icon) {
    // The inner sizes follow the height, so a pill keeps its proportions: at 120 the text is 48,
    // the icon 54 and the icon's offset 42. The icon thus ends at 96, which is where the label's
    // left inset of 0.8 of the height begins.
    const TextStyle style = ButtonText().Colored(OnAccent(accent)).Sized(height * 0.4f);
    Node button = Picture(std::move(name), PillSprite(accent), Engine::Color::White(), true)
                      .Size(width, height)
                      .With<Engine::Button>()
                      .With<ButtonInteractive>();
    if (icon.empty()) return button.Child(Label("Label", std::move(text), style).Fill());
    // The icon leads; the text takes the rest of the pill.
    return button.Children({
        Icon("Icon", icon, height * 0.45f, IconTint(icon, OnAccent(accent))).At(Anchor::Left).Offset(height * 0.35f, 0),
        Label("Label", std::move(text), style).Fill(height * 0.8f, 0, height * 0.25f, 0),
    });
}

Node PricePillButton(std::string name, std::string text, Accent accent, float width, float height) {
    const TextStyle style = ButtonText().Colored(OnAccent(accent)).Sized(height * 0.4f);
    // The right end is a block measured from the height, and extra width goes to the text. At
    // height 130 the block is 182: the price is 104 wide and set 45.5 in from the right, so it
    // reaches 149.5, and the coin starts at 169, leaving a gap of 19.5.
    const float priceWidth = height * 1.4f;
    return Picture(std::move(name), PillSprite(accent), Engine::Color::White(), true)
        .Size(width, height)
        .With<Engine::Button>()
        .With<ButtonInteractive>()
        .Children({
            Label("Label", std::move(text), style.Aligned(Engine::Alignment::MiddleLeft))
                .Fill(height * 0.45f, 0, priceWidth + height * 0.3f, 0),
            Icon("Coin", "coin", height * 0.5f, Engine::Color::White())
                .At(Anchor::Right)
                .Offset(-(priceWidth - height * 0.1f), 0),
            Label("Price", "0", style.Aligned(Engine::Alignment::MiddleLeft))
                .At(Anchor::Right)
                .Size(priceWidth - height * 0.6f, height)
                .Offset(-height * 0.35f, 0),
        });
}

Node RoundButton(std::string name, const std::string& icon, float size, Engine::Color color) {
    return Picture(std::move(name), "circle", color, true)
        .Size(size, size)
        .With<Engine::Button>()
        .With<ButtonInteractive>()
        .Child(Icon("Icon", icon, size * 0.5f, IconTint(icon, Text)));
}

Node TextButton(std::string name, std::string text, const TextStyle& style) {
    return Label(std::move(name), std::move(text), style)
        .Height(style.size * 2)
        .Configure<Engine::Label>([](Engine::Label& l) { l.raycastTarget = true; })
        .With<Engine::Button>()
        .With<ButtonInteractive>();
}

Node Tag(std::string name, std::string text, Engine::Color color, float width, float height) {
    return Picture(std::move(name), "pill", color)
        .Size(width, height)
        .Child(Label("Label", std::move(text), Small().Colored(Ink).Sized(height * 0.55f)).Fill());
}

Node ProgressBar(std::string name, float width, float height, Engine::Color fill, Engine::Color back) {
    return Picture(std::move(name), "bar", back)
        .Size(width, height)
        .Child(Picture("Fill", "bar", fill).Fill().Configure<Engine::Image>([](Engine::Image& image) {
            // Set after the sprite has been applied, since applying one with borders makes the
            // image sliced, and a sliced image would not follow `fillAmount`. The bar starts
            // empty.
            image.type = Engine::Image::Type::Filled;
            image.fillMethod = Engine::Image::FillMethod::Horizontal;
            image.fillAmount = 0;
        }));
}

Node StarRow(std::string name, float starSize, float spacing) {
    // Three stars and the two gaps between them: 40 and 8 give a width of 136.
    Node row = GameKit::Layout::Row(std::move(name), spacing, Engine::Alignment::MiddleLeft)
                   .Size(starSize * 3 + spacing * 2, starSize);
    // The names and the hidden "Lit" child are what `LightStars` relies on; a fresh row shows
    // empty slots.
    for (int i = 0; i < 3; ++i)
        row.Child(Picture("Star" + std::to_string(i), "star_slot", Engine::Color::White())
                      .Size(starSize, starSize)
                      .Child(Picture("Lit", "star_gold", Engine::Color::White()).Fill().Hidden()));
    return row;
}

// A count of 2 lights the first two stars, zero or less lights none, and 3 or more lights them
// all. The array reference fixes the size at three when compiling, and an empty handle or a star
// without "Lit" is passed over.
void LightStars(const Engine::Handle<Engine::GameObject> (&stars)[3], int count) {
    for (int i = 0; i < 3; ++i)
        if (Engine::GameObject* star = stars[i].Get())
            if (Engine::GameObject* lit = star->Find("Lit")) lit->SetActive(i < count);
}

void ShowMedal(const Engine::Handle<Engine::Image>& medal, int level) {
    Engine::Image* image = medal.Get();
    if (!image) return;
    // The one-argument call can only mean the resource lookup, as the local `Picture` needs at
    // least three arguments.
    if (auto path = MedalAssetLevel::Shipped().GetMedalSprite(level)) Apply(*image, Picture(*path));
}

void ShowPictureOrHide(const Engine::Handle<Engine::Image>& image, const std::optional<std::string>& resourcePath) {
    Engine::Image* shown = image.Get();
    if (!shown) return;
    // Keeping a pointer to the result is fine because pictures stay loaded once asked for.
    const UiSprite* sprite = resourcePath ? &Picture(*resourcePath) : nullptr;
    if (sprite && sprite->found) {
        Apply(*shown, *sprite);
        // In a row, the picture's box takes the picture's own width at the row's height, so that what follows it
        // keeps to the picture rather than to the widest one the box could hold.
        Engine::GameObject& object = shown->GetGameObject();
        auto* layout = object.GetComponent<Engine::LayoutOverride>();
        const glm::vec2 pixels = sprite->frame.size;
        // A picture of 200 by 80 pixels in a box with preferred height 40 gets a width of 100. The
        // test on `pixels.y` guards the division, and a box without a preferred height keeps its
        // size.
        if (layout && layout->preferredHeight > 0 && pixels.y > 0) {
            layout->preferredWidth = layout->preferredHeight * pixels.x / pixels.y;
            // The rectangle is set along with the preferred width, so the two agree.
            object.GetTransform().EnsureRect().sizeDelta.x = layout->preferredWidth;
        }
    }
    // Runs on both outcomes, so an image hidden earlier comes back once a picture is found for it.
    shown->GetGameObject().SetActive(sprite && sprite->found);
}

Node CoinCounter(std::string name, const std::string& icon, float width, Engine::Color iconColor) {
    // The rim keeps the pill in sight on the ink backgrounds too, where the dark fill alone disappears.
    return Picture(std::move(name), "pill", Ink.WithAlpha(0.8f))
        .Size(width, 80)
        .Children({
            Picture("Rim", "outline_pill", Raised).Fill(),
            Icon("Icon", icon, 56, iconColor).At(Anchor::Left).Offset(14, 0),
            Label("Amount", "0", Heading().Sized(38).Aligned(Engine::Alignment::MiddleRight)).Fill(80, 0, 28, 0),
        });
}

Node SliderBar(std::string name, float width, float height, Engine::Color fill) {
    return Picture(std::move(name), "bar", Raised, true)
        .Size(width, height)
        .With<Engine::Slider>()
        .Children({
            Picture("Fill", "bar", fill).Fill(),
            Picture("Handle", "circle", Text).Size(height * 2.4f, height * 2.4f),
        })
        .AfterBuild([](Engine::GameObject& o, const GameKit::Layout::BuildContext&) {
            // Wiring waits until the children exist. Both lookups are dereferenced without a test,
            // so the names here must match the two children above. The bar alone takes the
            // pointer; the fill and the handle let it through.
            auto* slider = o.GetComponent<Engine::Slider>();
            slider->fill = Engine::Handle<Engine::GameObject>(*o.Find("Fill"));
            slider->handle = Engine::Handle<Engine::GameObject>(*o.Find("Handle"));
        });
}

Node Ring(std::string name, float size, Engine::Color color) {
    return Node(std::move(name))
        .Size(size, size)
        .Children({
            Picture("Track", "ring", Raised).Fill(),
            Picture("Fill", "ring", color).Fill().Configure<Engine::Image>([](Engine::Image& image) {
                image.type = Engine::Image::Type::Filled;
                image.fillMethod = Engine::Image::FillMethod::Radial360;
                image.fillOrigin = 2;  // from the top
                // Unlike `ProgressBar`, the ring starts full.
                image.fillAmount = 1;
            }),
            Label("Number", "", Display().Sized(size * 0.5f)).Fill(),
        });
}

}  // namespace Cadenzo::Style
