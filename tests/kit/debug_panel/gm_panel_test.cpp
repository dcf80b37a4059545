/*
 * Tests the debug panel, which turns tables of annotated fields and methods into UI controls. A
 * panel built by MakePanel reads its record from the preferences, creates buttons, a command line
 * and field controls, and stores the whole record when a control changes it. Rec supplies the
 * fields and Panel the methods; the tests act on the controls and look at the record, the stored
 * JSON and the error log. The preferences are reached through a global pointer, so the fixture
 * sets it before a panel is built and clears it afterwards.
 */
#include "kit/debug_panel/build_number.h"
#include "kit/debug_panel/gm_to_ui.h"

#include "engine/core/fields.h"
#include "engine/platform/preferences.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

#include "engine/platform/test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace GameKit::GM {
namespace {

struct Rec final : GMDataCacher {
    bool isOn = false;
    float volume = 1;
    std::string mode = "b";
    int count = 0;
    // Absent from Fields and so absent from the stored JSON.
    int callbacks = 0;

    static constexpr auto Fields() {
        return Engine::Fields(Engine::Field("isOn", &Rec::isOn), Engine::Field("volume", &Rec::volume),
                              Engine::Field("mode", &Rec::mode), Engine::Field("count", &Rec::count));
    }
    std::string ToJson() const override { return Engine::Serialize(*this); }
    void OnToggle() { ++callbacks; }
    std::vector<std::string> MoreModes() { return {"c", "d"}; }

    // An empty label is derived from the field name, here giving "is On". The strings "OnToggle"
    // and "MoreModes" name methods that are looked up in GMRecordMethods.
    static std::vector<GMField<Rec>> GMFields() {
        return {GMFieldOf("isOn", &Rec::isOn, GMToogle({}, "OnToggle")),
                GMFieldOf("volume", &Rec::volume, GMInputField("Volume")),
                GMFieldOf("mode", &Rec::mode, GMDropdownOptions("Mode", {"a", "b"}, "MoreModes")),
                GMFieldOf("count", &Rec::count, GMToogle("Count"))};  // not a bool: logged, no control
    }
    // The names must match the strings used in GMFields: the first method runs when the toggle
    // changes, and the second adds options to the dropdown.
    static std::vector<GMRecordMethod<Rec>> GMRecordMethods() {
        return {GMCallbackOf("OnToggle", &Rec::OnToggle), GMValidateOf("MoreModes", &Rec::MoreModes)};
    }
};

class Panel final : public GMToUI<Rec> {
public:
    std::vector<std::string> calls;
    // -1 marks that Scale hasn't been called.
    float scale = -1;
    int steps = -1;
    void Low() { calls.push_back("Low"); }
    void High() { calls.push_back("High"); }
    void SameOrder() { calls.push_back("SameOrder"); }
    void Scale(float s, int n) {
        scale = s;
        steps = n;
    }
    // The click has to catch this: the message ends up in the log, and the caller carries on.
    void Fails() { throw std::runtime_error("boom"); }

protected:
    // The number in GMButton is its order. In the Scale entry, an empty default makes scale
    // mandatory, while steps falls back to "3".
    std::vector<GMMethod> GMMethods() override {
        return {GMMethodOf("Low", GMButton({}, 5), *this, &Panel::Low),
                GMMethodOf("Scale", GMCommand("Set Scale"), *this, &Panel::Scale, {{"scale", {}}, {"steps", "3"}}),
                GMMethodOf("High", GMButton("Go High", 9), *this, &Panel::High),
                GMMethodOf("SameOrder", GMButton({}, 5), *this, &Panel::SameOrder),
                GMMethodOf("Fails", GMButton({}, 1), *this, &Panel::Fails)};
    }
};

struct PanelFixture : ::testing::Test {
    Engine::Runtime runtime;
    Engine::Testing::TestFolder folder;
    // Initialised from folder, which therefore has to be declared first.
    std::filesystem::path file = folder / "prefs.json";
    std::unique_ptr<Engine::Preferences> prefs;
    std::vector<std::string> errors;
    Engine::Log::Sink previous;
    std::shared_ptr<GMGuiConcept> gui = std::make_shared<GMGuiConcept>(GMGuiConcept::Default());

    void SetUp() override {
        std::filesystem::remove(file);
        prefs = std::make_unique<Engine::Preferences>(file);
        SetGMPreferences(prefs.get());
        previous = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view message) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(message);
        });
        runtime.Scenes().Register("S", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("S");
        runtime.RunFrame(0);
        runtime.RunFrame(0);
        Engine::Canvas::SetRenderSize({1080, 1920});
    }
    void TearDown() override {
        // Cleared while prefs still exists, or the global pointer would dangle.
        SetGMPreferences(nullptr);
        Engine::Log::SetSink(std::move(previous));
        std::filesystem::remove(file);
    }

    Panel& MakePanel() {
        auto& object = runtime.Scenes().ActiveScene()->CreateObject("Panel");
        auto& panel = object.AddComponent<Panel>();
        // The concept supplies the control templates, so it must be set before DoUIInit builds
        // from it.
        panel._gmConcept = gui;
        panel.DoUIInit();
        return panel;
    }
    static std::vector<std::string> Names(const Panel& panel) {
        std::vector<std::string> names;
        for (auto& o : panel.Actionables()) names.push_back(o->Name());
        return names;
    }
    template <class C>
    static C& Control(Panel& panel, const std::string& name) {
        // The object name equals the control's label, such as "Go High"; the named control must
        // exist and carry the component C.
        return *panel.GetGameObject().Find(name)->GetComponent<C>();
    }
};

TEST_F(PanelFixture, TheTablesBuildOneControlPerEntryGroupedAndOrdered) {
    Panel& panel = MakePanel();
    // Buttons (first kind to appear) by order, largest first, ties in declaration order; then the command line;
    // then the fields. The int toggle is refused.
    EXPECT_EQ(Names(panel), (std::vector<std::string>{"Go High", "Low", "Same Order", "Fails", "Set Scale", "is On",
                                                      "Volume", "Mode"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"Field type name : count must be boolean"}));
    EXPECT_EQ(Control<ButtonActionable>(panel, "Go High").uiLable->Text(), "Go High");
    EXPECT_EQ(Control<DropdownOptionsActionable>(panel, "Mode").options,
              (std::vector<std::string>{"a", "b", "c", "d"}));
    // The record's mode is "b", which is index 1 of the options; c and d come from MoreModes,
    // after the fixed ones.
    EXPECT_EQ(Control<DropdownOptionsActionable>(panel, "Mode").dropdown->Value(), 1);
    EXPECT_EQ(Control<InputFieldActionable>(panel, "Volume").inputField->Text(), "1");

    Control<ButtonActionable>(panel, "Low").me->onClick.Invoke();
    Control<ButtonActionable>(panel, "Fails").me->onClick.Invoke();
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"Low"}));
    EXPECT_EQ(errors.back(), "Error Invoke : boom");

    // A missing template is logged and skipped; the rest is built.
    auto partial = std::make_shared<GMGuiConcept>(*gui);
    partial->ButtonPrefab = nullptr;
    panel._gmConcept = partial;
    // Rebuilds from the changed copy; the gui it was copied from keeps its button template.
    panel.RefreshUIState();
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(Names(panel), (std::vector<std::string>{"Set Scale", "is On", "Volume", "Mode"}));
    // Fields are built after buttons, so the last error is the refused count field and the one
    // before it belongs to the last button.
    EXPECT_EQ(errors[errors.size() - 2], "GMTool2 :: not found prefab for: ");  // "Fails": no label given
}

TEST_F(PanelFixture, TheCommandLineConvertsSplitsAndFallsBackToDefaults) {
    Panel& panel = MakePanel();
    auto& line = Control<GMCommandActionable>(panel, "Set Scale");
    // Entry 0 is "NONE", so commands count from 1 and value 1 picks Set Scale.
    EXPECT_EQ(line._dropdown->Options(), (std::vector<std::string>{"NONE", "1. Set Scale"}));
    line._dropdown->SetValue(1);
    EXPECT_EQ(line._inputField->placeholder->GetComponent<Engine::Label>()->Text(), "scale steps");

    struct Case {
        std::string input;
        float scale;
        int steps;
        bool error;
    };
    // The first input is trimmed and steps takes its default 3; the second gives both values. An
    // empty line lacks the mandatory scale, and "0,5" is not accepted as a number, so in both
    // cases Scale isn't called and -1 remains.
    for (const Case& c : {Case{" 0.75 ", 0.75f, 3, false}, Case{"0.5 7", 0.5f, 7, false}, Case{"", -1, -1, true},
                          Case{"0,5", -1, -1, true}}) {
        SCOPED_TRACE(c.input);
        panel.scale = -1;
        panel.steps = -1;
        line._inputField->SetText(c.input);
        line._button->onClick.Invoke();
        EXPECT_FLOAT_EQ(panel.scale, c.scale);
        EXPECT_EQ(panel.steps, c.steps);
        EXPECT_EQ(line._inputField->Text() == "Error", c.error);
    }
    // With no command chosen, even a well-formed argument is refused and logged once.
    line._dropdown->SetValue(0);  // "NONE"
    line._inputField->SetText("1");
    errors.clear();
    line._button->onClick.Invoke();
    EXPECT_EQ(line._inputField->Text(), "Error");
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PanelFixture, AFieldChangeStoresTheWholeRecordAndTheNextBuildReadsItBackFresh) {
    Panel& panel = MakePanel();
    Control<ToggleActionable>(panel, "is On").toggle->SetIsOn(true);
    // Setting the toggle updates the record and also runs OnToggle once.
    EXPECT_EQ(panel.gmData->callbacks, 1);
    // count is stored too, although it has no control.
    EXPECT_EQ(prefs->GetString(GMDataCacher::LOCAL_CACHE_DATA), R"({"isOn":true,"volume":1.0,"mode":"b","count":0})");
    auto& volume = *Control<InputFieldActionable>(panel, "Volume").inputField;
    volume.onEndEdit.Invoke("loud");  // not a number: nothing changes, nothing is stored
    EXPECT_FLOAT_EQ(panel.gmData->volume, 1);
    volume.onEndEdit.Invoke("0.25");
    // Index 3 of a, b, c, d is "d", one of the options added by MoreModes.
    Control<DropdownOptionsActionable>(panel, "Mode").dropdown->SetValue(3);
    EXPECT_EQ(prefs->GetString(GMDataCacher::LOCAL_CACHE_DATA), R"({"isOn":true,"volume":0.25,"mode":"d","count":0})");

    // A later build reads the store: keys it lacks keep their defaults, unknown ones are ignored.
    prefs->SetString(GMDataCacher::LOCAL_CACHE_DATA, R"({"volume":0.5,"stranger":true})");
    Panel& again = MakePanel();
    // The first panel had turned isOn on; the new one starts from a fresh record, so the missing
    // key means the default false.
    EXPECT_FALSE(again.gmData->isOn);
    EXPECT_FLOAT_EQ(again.gmData->volume, 0.5f);
    EXPECT_EQ(again.gmData->mode, "b");
    EXPECT_FALSE(Control<ToggleActionable>(again, "is On").toggle->IsOn());

    std::shared_ptr<Rec> record = std::make_shared<Rec>();
    record->isOn = true;
    GMDataCacher::SetData(record, "not json");
    // Unreadable text puts the record back to its defaults instead of keeping the values it held.
    EXPECT_FALSE(record->isOn);
}

TEST(GMLabels, DerivedLabelsSplitBeforeInnerCapitals) {
    // No split comes before the first letter, and an explicit label is used as it is.
    EXPECT_EQ(LableName(GMButton(), "AddStar"), "Add Star");
    EXPECT_EQ(LableName(GMToogle(), "isAutoPlay"), "is Auto Play");
    EXPECT_EQ(LableName(GMToogle("No Ads"), "isNoAds"), "No Ads");
}

TEST(GMBuildNumber, TheLabelReadsVersionAndBuildNumber) {
    UIBuildNumber label;
    label.applicationVersion = "1.4.0";
    auto config = std::make_shared<BuildNumberConfig>();
    config->SetBuildNumber("212");
    label._buildNumberConfig = config;
    EXPECT_EQ(label.Text(), "v1.4.0(212)");
}

}  // namespace
}  // namespace GameKit::GM
