/*
 * Follows a button through a wait for a click: it scales in, accepts a press, plays a sound,
 * answers the wait and scales out. SetUp builds a Menu scene with the button, label, speaker and
 * controller, and the tests press it through simulated input or directly. Expected times come from
 * the 0.25 s scaling and from the clip lengths, 0.2 s for a click and 0.1 s for a refusal, so
 * changing a clip can break the checks.
 */
#include "app/ui/buttons/KavuButtonController.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/texts/TextKey.h"
#include "app/ui/buttons/AwaitClickAsyncExtensions.h"
#include "app/ui/texts/KavuTextController.h"
#include "platform/engine/Input.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "tests/app/WidgetFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace UI = Kavu::Platform::UI;
using Kavu::Brask::Application::Texts::TextKey;
using Kavu::Brask::Application::UI::Buttons::AwaitClickAsyncExtensions;
using Kavu::Brask::Application::UI::Buttons::ButtonClick;
using Kavu::Brask::Application::UI::Buttons::KavuButtonController;
using Kavu::Brask::Application::UI::Texts::KavuTextController;

// Just the height is zero, so a hidden button is flat but keeps its width and depth.
constexpr Eng::Vector3 Collapsed{1.0f, 0.0f, 1.0f};

class KavuButtonControllerTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Engine().BuildScene("Menu", [&](Eng::Scene& menu) {
            const auto object = menu.CreateChild("Buy");
            button = object->AddComponent<UI::Button>();
            object->AddComponent<UI::TextLabel>();
            const auto text = object->AddComponent<KavuTextController>();
            AddSpeaker(*object);
            controller = object->AddComponent<KavuButtonController>([&](KavuButtonController& c) {
                c._button = button;
                c._text = text;
                c._clickSound = click;
                c._disabledClickSound = refused;
            });
        });
        controller->DisabledClicked().Subscribe([this] { ++disabledClicks; });
    }

    // Input is handled when a frame runs, so one frame must pass before a test can see the effect.
    void Click() {
        Eng::Input::Click("Menu/Buy");
        RunFrames(1);
    }

    Clip click = MakeClip("Click", 0.2f);
    Clip refused = MakeClip("Refused", 0.1f);
    std::shared_ptr<UI::Button> button;
    std::shared_ptr<KavuButtonController> controller;
    int disabledClicks = 0;
};

TEST_F(KavuButtonControllerTest, AnimatedWaitOpensAfterTheScaleInAndAPressCompletesItWithClicked) {
    EXPECT_EQ(button->Transform().LocalScale(), Collapsed);
    EXPECT_FALSE(button->Interactable());

    const auto wait = controller->AwaitClickAsync(true);
    // The scale-in lasts 250 ms: at 240 the button must still refuse presses, and at 250 it opens.
    RunFor(240);
    EXPECT_FALSE(button->Interactable());
    RunFor(10);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(button->Transform().LocalScale(), Eng::Vector3::One());

    Click();
    // The button closes as soon as the press is handled, before the sound ends and the wait is
    // answered.
    EXPECT_FALSE(button->Interactable());
    ExpectLogged({"audio", "Menu/Buy", "Play", {{"clip", "Click"}}});
    EXPECT_EQ(Await(wait), ButtonClick::Clicked);
    ExpectSequence({{"tween", "Menu/Buy", "PunchScale", {{"punch", "(0, 0.3, 0)"}, {"seconds", "0.2"}}},
                    {"tween", "Menu/Buy", "Complete", {{"tween", "PunchScale"}}},
                    {"tween", "Menu/Buy", "ScaleTo", {{"scale", "(1, 0, 1)"}, {"seconds", "0.25"}}}});
    RunFor(250);
    EXPECT_EQ(button->Transform().LocalScale(), Collapsed);
    EXPECT_FALSE(button->Interactable());
}

TEST_F(KavuButtonControllerTest, DisabledPressPlaysTheRefusalAndKeepsTheWaitOpen) {
    const auto wait = controller->AwaitClickAsync(false);
    EXPECT_EQ(button->Transform().LocalScale(), Eng::Vector3::One());
    EXPECT_TRUE(button->Interactable());
    // Disabling leaves the button interactable, because a press must still reach the controller
    // for the refusal to play.
    controller->SetEnabled(false);

    Click();
    ExpectLogged({"audio", "Menu/Buy", "Play", {{"clip", "Refused"}}});
    // 200 ms outlasts the 0.1 s refusal clip, so the pending wait below is not just a late answer.
    RunFor(200);
    EXPECT_EQ(disabledClicks, 1);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(wait.IsCompleted());

    controller->SetEnabled(true);
    Click();
    EXPECT_EQ(Await(wait), ButtonClick::Clicked);
    EXPECT_EQ(disabledClicks, 1);
}

TEST_F(KavuButtonControllerTest, CancelEndsTheWaitWithCanceledAndOnClickRunsNothing) {
    const auto wait = controller->AwaitClickAsync(false);
    bool ran = false;
    // The callback depends on the answer and not just on completion: a cancelled wait completes
    // too but must leave ran false.
    AwaitClickAsyncExtensions::OnClick(wait, [&ran] { ran = true; });
    controller->Cancel();
    EXPECT_FALSE(button->Interactable());
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.Result(), ButtonClick::Canceled);
    // 300 ms covers the 250 ms scale-out, so the scale below is the settled one.
    RunFor(300);
    EXPECT_FALSE(ran);
    EXPECT_EQ(button->Transform().LocalScale(), Collapsed);

    const auto next = controller->AwaitClickAsync(false);
    AwaitClickAsyncExtensions::OnClick(next, [&ran] { ran = true; });
    Click();
    Await(next);
    EXPECT_TRUE(ran);
}

TEST_F(KavuButtonControllerTest, ANewerWaitEndsTheOlderOneWithCanceled) {
    const auto older = controller->AwaitClickAsync(true);
    // The older scale-in would end at 250 ms, while the newer wait, without animation, opens the
    // button at 100 ms. When the older one finishes it must not close the button under its
    // successor.
    RunFor(100);
    const auto newer = controller->AwaitClickAsync(false);
    // The older wait ends once its own scale-in is over, and leaves the button to the newer one.
    EXPECT_EQ(Await(older), ButtonClick::Canceled);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(newer.IsCompleted());
    Click();
    EXPECT_EQ(Await(newer), ButtonClick::Clicked);
}

TEST_F(KavuButtonControllerTest, APressWhileTheClickSoundStillPlaysIsHandled) {
    // Delivered straight to the listeners, as a second pointer can before the button has gone non-interactable.
    const auto first = controller->AwaitClickAsync(false);
    button->Press();
    // The presses fall at 0 and 50 ms and each plays a 200 ms sound, so their handling ends at 200
    // and 250 ms. The first answers the first wait; the second wait, opened at 200 ms, is answered
    // at 250.
    RunFor(50);
    button->Press();
    EXPECT_EQ(Await(first), ButtonClick::Clicked);
    EXPECT_EQ(Engine().NowUs(), 200000);
    // The second press's handling ends 0.2 s after it and answers the wait open by then.
    const auto second = controller->AwaitClickAsync(false);
    EXPECT_EQ(Await(second), ButtonClick::Clicked);
    EXPECT_EQ(Engine().NowUs(), 250000);
    EXPECT_EQ(Engine().Events().Find({"audio", "Menu/Buy", "Play", {{"clip", "Click"}}}).size(), 2u);
}

TEST_F(KavuButtonControllerTest, SetTextShowsTheTableTextOnTheButtonLabel) {
    controller->SetText(TextKey::Yes);
    ExpectLogged({"ui", "Menu/Buy", "SetText", {{"text", "Yes"}}});
}

}  // namespace
