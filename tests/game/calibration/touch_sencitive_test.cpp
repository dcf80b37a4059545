/*
 * Exercises the sensitivity slider widget against the saved user data it reads and writes, then
 * the calibration flow that holds tried values until they are applied. Make stores known values
 * for both modes, builds the widget under an inactive object and activates it last, so that
 * enabling finds everything wired. Values the widget announces are gathered in a list through its
 * event. The saved values sit in a shared instance, so the tests that use them set both modes
 * first.
 */
#include "game/calibration/touch_sencitive.h"

#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/calibration/touch_sensitivity_flow.h"
#include "game/player/player_data_fixture.h"

namespace Cadenzo {
namespace {

struct TouchSencitiveTest : Testing::PlayerDataTest {
    Engine::Runtime runtime;
    TouchSencitive* widget = nullptr;
    std::vector<float> raised;

    void SetUp() override {
        PlayerDataTest::SetUp();
        StartUp();
        runtime.Scenes().Register("Main", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        // Make dereferences the active scene, so the asynchronous load has to be finished before a
        // test body starts.
        for (int i = 0; i < 2; ++i) runtime.RunFrame(1.0 / 60);
    }
    /// A widget over the saved values (single 1.5, duet 2.0).
    TouchSencitive& Make(bool duet, bool instantly) {
        UserDataSetting::Instance().SetTouchNormalSencitive(1.5f);
        UserDataSetting::Instance().SetTouchDuetSencitive(2.0f);
        auto& object = runtime.Scenes().ActiveScene()->CreateObject("Widget");
        // The object stays inactive until the handles, flags and listener are in place. Enabling
        // raises the current value once, and a listener added after that would not see it.
        object.SetActive(false);
        auto& slider = object.CreateChild("Slider").AddComponent<Engine::Slider>();
        auto& label = object.CreateChild("Value").AddComponent<Engine::Label>();
        widget = &object.AddComponent<TouchSencitive>();
        widget->sliderSencitive = Engine::Handle<Engine::Slider>(slider);
        widget->sencitiveText = Engine::Handle<Engine::Label>(label);
        widget->isDuetSencitive = duet;
        widget->instancelyApply = instantly;
        widget->OnSencitiveChanged.Add([this](TouchSencitive&, float v) { raised.push_back(v); });
        object.SetActive(true);
        return *widget;
    }
    std::string Shown() const { return widget->sencitiveText->Text(); }
};

TEST(TouchSencitiveRound, TenthsTieToEven) {
    // 2.25 is exact in binary, so in tenths it is a true tie, 22.5, and goes to the even 22;
    // rounding halves up would give 2.3. 1.35 ends on 14, which is even as well.
    for (auto [in, out] : std::vector<std::pair<float, float>>{{1.234f, 1.2f}, {2.25f, 2.2f}, {1.35f, 1.4f}})
        EXPECT_FLOAT_EQ(TouchSencitive::RoundSencitive(in), out) << in;
}

TEST_F(TouchSencitiveTest, ASliderDragSavesAndShowsTheRoundedValue) {
    Make(false, true);
    EXPECT_EQ(Shown(), "1.5");
    EXPECT_EQ(raised, std::vector<float>{1.5f});  // once on enable, without a save
    // 1.234 comes back as 1.2 in the saved value, the slider and the label. Only the single value
    // changes, because the widget was made with the duet flag off.
    widget->sliderSencitive->SetValue(1.234f);
    EXPECT_FLOAT_EQ(UserDataSetting::Instance().TouchNormalSencitive(), 1.2f);
    EXPECT_FLOAT_EQ(widget->sliderSencitive->Value(), 1.2f);
    EXPECT_EQ(Shown(), "1.2");
    EXPECT_FLOAT_EQ(UserDataSetting::Instance().TouchDuetSencitive(), 2.0f);
}

TEST_F(TouchSencitiveTest, PlusAndMinusStepByATenthWithinOneToThree) {
    Make(true, true);
    widget->OnPlusBtnClick();
    EXPECT_EQ(Shown(), "2.1");
    EXPECT_FLOAT_EQ(UserDataSetting::Instance().TouchDuetSencitive(), 2.0f + 0.1f);
    widget->sliderSencitive->SetValue(3.0f, false);
    // A further tenth would give 3.1, so the step is held at 3.0. The minus step below is held at
    // 1.0 in the same way.
    widget->OnPlusBtnClick();
    EXPECT_FLOAT_EQ(widget->sliderSencitive->Value(), 3.0f);
    widget->sliderSencitive->SetValue(1.0f, false);
    widget->OnMinusBtnClick();
    EXPECT_FLOAT_EQ(UserDataSetting::Instance().TouchDuetSencitive(), 1.0f);
    EXPECT_FLOAT_EQ(UserDataSetting::Instance().TouchNormalSencitive(), 1.5f);
}

TEST_F(TouchSencitiveTest, WithoutInstantApplyNothingIsSavedUntilAsked) {
    Make(false, false);
    widget->sliderSencitive->SetValue(2.26f);
    // The slider rounds 2.26 to 2.3 and the plus step makes it 2.4. That is the value the explicit
    // save writes; until then 1.5 stays stored.
    widget->OnPlusBtnClick();
    EXPECT_FLOAT_EQ(UserDataSetting::Instance().TouchNormalSencitive(), 1.5f);
    widget->SetSencitiveToUserDataFromSlider();
    EXPECT_FLOAT_EQ(UserDataSetting::Instance().TouchNormalSencitive(), 2.4f);
}

TEST_F(TouchSencitiveTest, TheFlowSavesOnlyTheCalibratedModesTriedValueAndForgetsBoth) {
    UserDataSetting::Instance().SetTouchNormalSencitive(1.5f);
    UserDataSetting::Instance().SetTouchDuetSencitive(2.0f);
    TouchSensitivityFlow flow;
    int applied = 0;
    flow.applyTouchConfig = [&] { ++applied; };
    flow.SetGameMode(GameMode::Duet);
    // Both modes get a tried value, but the flow is set to duet, so applying saves 1.3 and drops
    // the 2.8 tried for single.
    flow.SetDragSencitiveNormal(2.8f);
    flow.SetDragSencitiveDuet(1.3f);
    EXPECT_FLOAT_EQ(flow.DragSencitiveOfMode(), 1.3f);
    flow.ApplyTouchSencitive();
    EXPECT_FLOAT_EQ(UserDataSetting::Instance().TouchDuetSencitive(), 1.3f);
    EXPECT_FLOAT_EQ(UserDataSetting::Instance().TouchNormalSencitive(), 1.5f);
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(flow.dragSencitiveNormal || flow.dragSencitiveDuet);
    // With the tried value forgotten, the getter falls back to the saved 1.5.
    EXPECT_FLOAT_EQ(flow.DragSencitiveNormal(), 1.5f);
}

}  // namespace
}  // namespace Cadenzo
