#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/visual_state_switcher.h"
#include "ui_fixture.h"

namespace Engine {
namespace {

GameObject& Box(UiFixture& f, const std::string& name, glm::vec2 at, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject& o = f.Ui(name, parent);
    RectOf(o).anchoredPosition = at;
    RectOf(o).sizeDelta = size;
    o.AddComponent<Image>();
    return o;
}

TEST_F(UiFixture, ATapFlipsAToggleAndShowsItsMarkOnlyWhileOn) {
    auto& toggle = Box(*this, "sound", {0, 0}, {200, 100}).AddComponent<Toggle>();
    GameObject& mark = Ui("mark", &toggle.GetGameObject());
    toggle.graphic = Handle<GameObject>(mark);
    std::vector<bool> changes;
    toggle.onValueChanged.Add([&changes](bool on) { changes.push_back(on); });
    toggle.SetIsOn(false);  // no change, but the mark follows the value
    EXPECT_FALSE(mark.ActiveSelf());
    Tap({540, 960});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.ActiveSelf());
    Tap({540, 960});
    EXPECT_FALSE(toggle.IsOn());
    toggle.SetIsOn(true, false);  // set quietly
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    toggle.interactable = false;
    Tap({540, 960});
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(UiFixture, SliderFollowsTheFinger) {
    GameObject& track = Box(*this, "track", {0, 0}, {1000, 80});
    auto& slider = track.AddComponent<Slider>();
    GameObject& fill = Ui("fill", &track);
    Stretch(fill);
    slider.fill = Handle<GameObject>(fill);
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> seen;
    slider.onValueChanged.Add([&seen](float v) { seen.push_back(v); });
    Hold({540 - 500 + 260, 960}, {540 - 500 + 720, 990}, 3);  // 26 %, then 72 %
    EXPECT_EQ(slider.Value(), 7);
    EXPECT_FLOAT_EQ(RectOf(fill).anchorMax.x, 0.7f);
    EXPECT_EQ(seen.front(), 3);
    Touch({5000, 960}, TouchPhase::Moved);
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(UiFixture, InputFieldEditsUtf8WithLimitsAndComposition) {
    GameObject& box = Box(*this, "name", {0, 0}, {600, 100});
    auto& field = box.AddComponent<InputField>();
    GameObject& hint = Ui("hint", &box);
    field.placeholder = Handle<GameObject>(hint);
    field.characterLimit = 5;
    std::vector<std::string> changes;
    field.onValueChanged.Add([&changes](const std::string& s) { changes.push_back(s); });
    int selected = 0;
    field.onSelect.Add([&selected](const std::string&) { ++selected; });
    Step();
    EXPECT_TRUE(hint.ActiveSelf());

    Tap({540, 960});
    ASSERT_TRUE(field.IsFocused());
    Tap({540, 960});  // a second tap while editing is no new selection
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(Input::IsTextInputActive());
    Input::Frame typing;
    typing.typed = "Zoë";
    typing.composition = "日";
    Step(typing);
    EXPECT_EQ(field.Text(), "Zoë");
    EXPECT_EQ(field.DisplayText(), "Zoë日");
    EXPECT_EQ(field.TextLabel().Text(), "Zoë日");
    EXPECT_FALSE(hint.ActiveSelf());
    typing = {};
    typing.typed = "日本語";  // the composition is committed; only two more fit
    Step(typing);
    EXPECT_EQ(field.Text(), "Zoë日本");
    typing = {};
    typing.keysDown[static_cast<int>(Key::Backspace)] = true;
    Step(typing);
    EXPECT_EQ(field.Text(), "Zoë日");
    EXPECT_EQ(field.Caret(), 4);
    EXPECT_EQ(changes.back(), "Zoë日");

    Tap({100, 100});  // elsewhere: the editing ends
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(Input::IsTextInputActive());

    field.contentType = InputField::ContentType::Integer;
    field.SetText("");
    Tap({540, 960});
    EXPECT_EQ(selected, 2);
    typing = {};
    typing.typed = "-1a2.3";
    Step(typing);
    EXPECT_EQ(field.Text(), "-123");
    // Focusing selects everything: what is typed next replaces it.
    Tap({100, 100});
    Tap({540, 960});
    typing.typed = "7";
    Step(typing);
    EXPECT_EQ(field.Text(), "7");
}

TEST_F(UiFixture, DropdownOpensAndChooses) {
    GameObject& o = Box(*this, "difficulty", {0, 400}, {400, 90});
    auto& dd = o.AddComponent<Dropdown>();
    dd.SetOptions({"Easy", "Normal", "Hard"});
    int chosen = -1;
    dd.onValueChanged.Add([&chosen](int v) { chosen = v; });
    EXPECT_EQ(dd.Caption().Text(), "Easy");
    Box(*this, "later", {0, 0}, {1000, 500});  // a later sibling under the list
    Tap({540, 960 + 400});
    ASSERT_TRUE(dd.IsOpen());
    // Rows of 90 below the button's bottom edge (y 1315): the third one is centred at 1315 - 225.
    Tap({540, 1315 - 225});
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(dd.Caption().Text(), "Hard");
    EXPECT_FALSE(dd.IsOpen());
}

TEST_F(UiFixture, VisualStatesSwitchObjectsAndColours) {
    GameObject& card = Ui("card");
    GameObject& lock = Ui("lock", &card);
    auto& frame = card.AddComponent<Image>();
    auto& states = card.AddComponent<VisualStateSwitcher>();
    auto& locked = states.AddState("locked");
    locked.activate.emplace_back(lock);
    locked.colors.emplace_back(Handle<Graphic>(&frame), Color(0.5f, 0.5f, 0.5f));
    auto& owned = states.AddState("owned");
    owned.deactivate.emplace_back(lock);
    owned.colors.emplace_back(Handle<Graphic>(&frame), Color::White());

    EXPECT_TRUE(states.SetState("owned"));
    EXPECT_FALSE(lock.ActiveSelf());
    EXPECT_TRUE(states.SetState("locked"));
    EXPECT_TRUE(lock.ActiveSelf());
    EXPECT_EQ(frame.GetColor(), Color(0.5f, 0.5f, 0.5f));
    std::string logged;
    auto previous = Log::SetSink([&logged](LogLevel, std::string_view m) { logged = m; });
    EXPECT_FALSE(states.SetState("selected"));
    Log::SetSink(previous);
    EXPECT_NE(logged.find("selected"), std::string::npos);
    EXPECT_EQ(states.CurrentState(), "locked");
}

TEST_F(UiFixture, LabelsWrapCutAndFit) {
    // The fixed glyph source: every glyph is half the size wide, lines are 1.25 times the size.
    GameObject& o = Ui("title");
    RectOf(o).sizeDelta = {200, 50};
    auto& label = o.AddComponent<Label>();
    label.fontSize = 40;  // 20 wide: ten glyphs a line, one line of 50
    label.SetText("one two three four");
    Step();
    auto layout = label.ComputeLayout();
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].text, "one two");
    EXPECT_EQ(layout.lines[1].text, "three four");

    EXPECT_EQ(label.PreferredSize(), glm::vec2(18 * 20, 2 * 50));  // a fitter makes it two lines tall

    label.overflow = Label::Overflow::Ellipsis;
    layout = label.ComputeLayout();
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0].text, "one two…");

    label.overflow = Label::Overflow::Overflow;
    label.bestFit = true;
    layout = label.ComputeLayout();
    EXPECT_EQ(layout.lines.size(), 1u);  // 18 glyphs in 200: size 22 at most
    EXPECT_EQ(layout.size, 22);

    label.bestFit = false;
    label.SetText("<b>5</b> <color=#FF0000>stars</color>");
    EXPECT_EQ(label.ComputeLayout().lines[0].text, "<b>5</b>");  // literal unless rich
    label.richText = true;
    EXPECT_EQ(label.PlainText(), "5 stars");
    UiMesh mesh;
    label.BuildMesh(mesh, Color::White());
    ASSERT_EQ(mesh.parts.size(), 1u);
    ASSERT_EQ(mesh.parts[0].vertices.size(), 6u * 4);  // six visible glyphs
    EXPECT_EQ(mesh.parts[0].vertices[0].color, glm::u8vec4(255));
    EXPECT_EQ(mesh.parts[0].vertices[4].color, glm::u8vec4(255, 0, 0, 255));

    // A cut line's "…" is drawn in the style of the text it ends.
    label.overflow = Label::Overflow::Ellipsis;
    label.SetText("<color=#FF0000>one two</color> three four");
    ASSERT_EQ(label.ComputeLayout().lines[0].text, "one two…");
    mesh = {};
    label.BuildMesh(mesh, Color::White());
    ASSERT_EQ(mesh.parts.size(), 1u);
    ASSERT_EQ(mesh.parts[0].vertices.size(), 7u * 4);
    EXPECT_EQ(mesh.parts[0].vertices.back().color, glm::u8vec4(255, 0, 0, 255));
}

TEST_F(UiFixture, ALabelRedrawnAfterAChangeShowsTheChange) {
    // A label keeps its glyphs between frames; each input it depends on must make it lay out again.
    GameObject& o = Ui("score");
    RectOf(o).sizeDelta = {400, 100};
    auto& label = o.AddComponent<Label>();
    label.fontSize = 40;
    label.SetText("12");
    Step();
    auto quads = [&] {
        UiMesh mesh;
        label.BuildMesh(mesh, Color::White());
        return mesh.parts.empty() ? std::vector<Vertex>{} : mesh.parts[0].vertices;
    };
    const auto first = quads();
    ASSERT_EQ(first.size(), 2u * 4);
    EXPECT_EQ(quads()[0].position, first[0].position);  // nothing changed

    label.SetText("123");
    EXPECT_EQ(quads().size(), 3u * 4);
    EXPECT_EQ(label.PreferredSize().x, 3 * 20.f);
    label.SetText("12");
    EXPECT_EQ(label.PreferredSize().x, 2 * 20.f);

    label.fontSize = 80;
    EXPECT_NE(quads()[1].position.x - quads()[0].position.x, first[1].position.x - first[0].position.x);
    label.fontSize = 40;
    label.alignment = Alignment::MiddleLeft;
    EXPECT_NE(quads()[0].position.x, first[0].position.x);
    label.alignment = Alignment::MiddleCenter;
    RectOf(o).sizeDelta = {200, 100};
    Step();
    EXPECT_EQ(quads()[0].position.x, first[0].position.x);  // centred: the same
    label.alignment = Alignment::MiddleLeft;
    const float left200 = quads()[0].position.x;
    RectOf(o).sizeDelta = {400, 100};
    Step();
    EXPECT_LT(quads()[0].position.x, left200);  // the left edge moved out with the wider rectangle

    // The tint is applied at each draw, markup colours keep their own hue.
    label.richText = true;
    label.SetText("<color=#FF0000>1</color>2");
    UiMesh mesh;
    label.BuildMesh(mesh, Color(0, 1, 0, 0.5f));
    ASSERT_EQ(mesh.parts[0].vertices.size(), 2u * 4);
    EXPECT_EQ(mesh.parts[0].vertices[0].color, glm::u8vec4(255, 0, 0, 128));
    EXPECT_EQ(mesh.parts[0].vertices[4].color, glm::u8vec4(0, 255, 0, 128));
}

TEST_F(UiFixture, ALabelLaidAfterALongerOneKeepsNothingOfIt) {
    // Layouts work in buffers kept from one label and one text to the next.
    auto make = [&](const char* name) -> Label& {
        GameObject& o = Ui(name);
        RectOf(o).sizeDelta = {200, 50};
        auto& label = o.AddComponent<Label>();
        label.fontSize = 40;  // ten glyphs a line
        return label;
    };
    Label& long_ = make("long");
    long_.richText = true;
    long_.SetText("<color=#FF0000>one two three four five</color>");
    Label& short_ = make("short");
    short_.SetText("abc");
    Step();
    ASSERT_EQ(long_.ComputeLayout().lines.size(), 3u);
    const auto layout = short_.ComputeLayout();
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0].text, "abc");
    EXPECT_EQ(layout.lines[0].width, 3 * 20.f);
    UiMesh mesh;
    short_.BuildMesh(mesh, Color::White());
    ASSERT_EQ(mesh.parts.size(), 1u);
    ASSERT_EQ(mesh.parts[0].vertices.size(), 3u * 4);
    EXPECT_EQ(mesh.parts[0].vertices[0].color, glm::u8vec4(255));  // no markup colour of the other label

    long_.SetText("<color=#FF0000>ab</color>");
    const auto shrunk = long_.ComputeLayout();
    ASSERT_EQ(shrunk.lines.size(), 1u);
    EXPECT_EQ(shrunk.lines[0].text, "ab");
    EXPECT_EQ(shrunk.height, 50.f);
}

TEST_F(UiFixture, FilledImagesCoverTheirShare) {
    GameObject& o = Ui("ring");
    RectOf(o).sizeDelta = {200, 100};
    auto& img = o.AddComponent<Image>();
    Step();
    img.type = Image::Type::Filled;
    img.fillAmount = 0.25f;
    UiMesh mesh;
    img.BuildMesh(mesh, Color::White());
    ASSERT_EQ(mesh.parts[0].vertices.size(), 4u);
    EXPECT_EQ(mesh.parts[0].vertices[2].position, glm::vec3(-50, 50, 0));  // a quarter from the left
    img.fillMethod = Image::FillMethod::Radial360;
    img.fillAmount = 0.5f;  // from the bottom, clockwise: the left half
    mesh = {};
    img.BuildMesh(mesh, Color::White());
    for (auto& v : mesh.parts[0].vertices) EXPECT_LE(v.position.x, 1e-3f);
    EXPECT_NEAR(mesh.parts[0].vertices.back().position.y, 50, 1e-3);

    img.type = Image::Type::Sliced;
    img.SetSprite({nullptr, {0, 0, 1, 1}, {64, 64}, {16, 16, 16, 16}});
    mesh = {};
    img.BuildMesh(mesh, Color::White());
    EXPECT_EQ(mesh.parts[0].vertices.size(), 9u * 4);
    EXPECT_EQ(mesh.parts[0].vertices[1].position, glm::vec3(-100 + 16, -50, 0));
    EXPECT_FLOAT_EQ(mesh.parts[0].vertices[1].uv.x, 0.25f);

    // A bar with rounded ends fills with both ends kept: its share is sliced, not cropped.
    img.type = Image::Type::Filled;
    img.fillMethod = Image::FillMethod::Horizontal;
    img.fillAmount = 0.5f;
    mesh = {};
    img.BuildMesh(mesh, Color::White());
    EXPECT_EQ(mesh.parts[0].vertices.size(), 9u * 4);
    float right = -1000, rightU = 0;
    for (auto& v : mesh.parts[0].vertices) {
        right = std::max(right, v.position.x);
        rightU = std::max(rightU, v.uv.x);
    }
    EXPECT_FLOAT_EQ(right, 0);
    EXPECT_FLOAT_EQ(rightU, 1);  // the right end draws its own texels

    // A whole picture stands upright: pictures store their top row first, so the bottom edge samples v = 1.
    img.type = Image::Type::Simple;
    img.SetSprite({nullptr, Engine::SpriteFrame{}.uv, {64, 64}, {}});
    mesh = {};
    img.BuildMesh(mesh, Color::White());
    for (auto& v : mesh.parts[0].vertices) EXPECT_FLOAT_EQ(v.uv.y, v.position.y < 0 ? 1.f : 0.f) << v.position.y;
}

}  // namespace
}  // namespace Engine
