/*
 * Drives a screen controller that shares an object with a UiGroup and checks the group's alpha,
 * its interactable flag and its touch blocking. The animated path is stepped with simulated time
 * and then read back from the engine's event log, while the instant path is checked by state
 * alone. The group has to be on the object when the controller wakes, since waking without one is
 * an error.
 */
#include "app/ui/screens/ScreenController.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/UiGroup.h"
#include "tests/app/WidgetFixture.h"

namespace {

using Kavu::Brask::Application::UI::Screens::ScreenController;
using Kavu::Platform::UI::UiGroup;

class ScreenControllerTest : public Kavu::Testing::WidgetFixture {};

TEST_F(ScreenControllerTest, ShowingFadesInBeforeTakingTouchesAndHidingLetsGoBeforeFadingOut) {
    const auto object = scene->CreateChild("Menu");
    const auto group = object->AddComponent<UiGroup>();
    const auto screen = object->AddComponent<ScreenController>();
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksTouches());

    // Marked after the wake-up, so the searches below see just the events of this show and hide.
    const auto mark = Engine().Events().Mark();
    const auto shown = screen->ShowAsync(true);
    // The fade takes 200 ms: at 190 the task is pending and input is still off, and the last 10
    // finish both.
    RunFor(190);
    EXPECT_FALSE(shown.IsCompleted());
    EXPECT_FALSE(group->Interactable());
    RunFor(10);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksTouches());

    const auto hidden = screen->ShowAsync(false);
    // No time has run since the call, so input is off before the fade starts.
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksTouches());
    Await(hidden);
    EXPECT_EQ(group->Alpha(), 0.0f);

    const auto& log = Engine().Events();
    ExpectSequence({{"tween", "Level/Menu", "FadeTo", {{"alpha", "1"}, {"seconds", "0.2"}}},
                    {"tween", "Level/Menu", "Complete", {{"tween", "FadeTo"}}},
                    {"ui", "Level/Menu", "SetInteractable", {{"value", "True"}}},
                    {"ui", "Level/Menu", "SetBlocksTouches", {{"value", "True"}}},
                    {"ui", "Level/Menu", "SetInteractable", {{"value", "False"}}},
                    {"ui", "Level/Menu", "SetBlocksTouches", {{"value", "False"}}},
                    {"tween", "Level/Menu", "FadeTo", {{"alpha", "0"}, {"seconds", "0.2"}}},
                    {"tween", "Level/Menu", "Complete", {{"tween", "FadeTo"}}}});
    const auto fades = log.Find({"tween", "Level/Menu", "Complete", {}}, mark);
    ASSERT_EQ(fades.size(), 2u);
    // Compared as an absolute time, which works because the show starts at time 0. The second fade
    // starts later, so it is measured from its own FadeTo event.
    EXPECT_EQ(fades[0]->timeUs, 200000);
    EXPECT_EQ(fades[1]->timeUs - log.Find({"tween", "Level/Menu", "FadeTo", {{"alpha", "0"}}}, mark)[0]->timeUs,
              200000);
}

TEST_F(ScreenControllerTest, ShowInstantSetsEverythingAtOnce) {
    const auto object = scene->CreateChild("Menu");
    const auto group = object->AddComponent<UiGroup>();
    const auto screen = object->AddComponent<ScreenController>();
    screen->ShowInstant(true);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksTouches());
    screen->ShowInstant(false);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksTouches());
}

TEST_F(ScreenControllerTest, AScreenWithoutAGroupFailsToWake) {
    // AddComponent does not throw here; the failure is looked for as an error line.
    scene->CreateChild("Bare")->AddComponent<ScreenController>();
    ExpectErrorLine("UiGroup component not found");
}

}  // namespace
