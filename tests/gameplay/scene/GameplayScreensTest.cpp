/*
 * Builds the fading cover, the game-over question and the end screen from production components
 * and drives them with simulated clicks and clock time. Clicks name a button by its path in the
 * scene and are scheduled in microseconds, while RunFor counts milliseconds. On both screens with
 * buttons, a click made too early is logged as ignored, and the first one that counts moves the
 * sequence on. Destroying a screen has to cancel its task and leave no wait pending in the async
 * queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/texts/TextKey.h"
#include "app/ui/buttons/KavuButtonController.h"
#include "app/ui/screens/ScreenController.h"
#include "app/ui/texts/KavuTextController.h"
#include "gameplay/scene/game_over/GameOverScreenController.h"
#include "gameplay/scene/ui/fading/FadingScreenController.h"
#include "gameplay/scene/ui/the_end/TheEndPresenter.h"
#include "gameplay/scene/ui/the_end/TheEndScreenController.h"
#include "platform/async/AsyncQueue.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiGroup.h"
#include "tests/app/WidgetFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/fakes/RecordingSceneLoader.h"

namespace Kavu::Brask::Gameplay::UI {
namespace {

namespace Eng = Kavu::Platform::Engine;
using Application::UI::Buttons::KavuButtonController;

// The screens built as content builds them: UI groups where they fade, buttons with their speakers.
class GameplayScreensTest : public Kavu::Testing::WidgetFixture {
protected:
    // The platform button and its speaker go onto the object before the controller that refers to
    // the button. The name becomes the last part of the path used for clicks, as in
    // Level/TheEnd/Continue.
    std::shared_ptr<KavuButtonController> AddButton(Eng::SceneObject& parent, const std::string& name) {
        const auto object = parent.CreateChild(name);
        const auto button = object->AddComponent<Platform::UI::Button>();
        AddSpeaker(*object);
        return object->AddComponent<KavuButtonController>([&](KavuButtonController& c) { c._button = button; });
    }

    // The group is added first so that it is already on the object when the screen controller
    // arrives.
    std::shared_ptr<Application::UI::Screens::ScreenController> AddScreen(Eng::SceneObject& object) {
        object.AddComponent<Platform::UI::UiGroup>();
        return object.AddComponent<Application::UI::Screens::ScreenController>();
    }

    std::shared_ptr<Fading::FadingScreenController> AddCover() {
        const auto cover = scene->CreateChild("Cover");
        // Starting at 0 makes the check for an opaque cover meaningful: an alpha of 1 afterwards
        // can only have been set by the controller.
        cover->AddComponent<Platform::UI::UiGroup>()->SetAlpha(0.0f);
        return cover->AddComponent<Fading::FadingScreenController>();
    }

    // Works only for a component whose own object carries a UiGroup.
    float Alpha(const Eng::Component& component) const {
        return component.SceneObject().FindComponent<Platform::UI::UiGroup>()->Alpha();
    }
};

TEST_F(GameplayScreensTest, TheCoverStartsOpaqueAndFadesOverOneSecond) {
    const auto cover = AddCover();
    EXPECT_EQ(Alpha(*cover), 1.0f);

    const auto hide = cover->HideAsync();
    // Brackets the fade: it is still running at 0.99 s and complete at 1.00 s.
    RunFor(990);
    EXPECT_FALSE(hide.IsCompleted());
    RunFor(10);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_EQ(Alpha(*cover), 0.0f);

    Await(cover->ShowAsync());
    EXPECT_EQ(Alpha(*cover), 1.0f);
}

class GameOverScreenTest : public GameplayScreensTest {
protected:
    void SetUp() override {
        GameplayScreensTest::SetUp();
        screen = MakeScreen("GameOver");
    }

    // Headline and panel each carry a group, so one can fade out before the other fades in, while
    // the outer group fades the whole screen and starts hidden. The name is a parameter because a
    // test can build several screens, and it is part of the click paths.
    std::shared_ptr<GameOver::GameOverScreenController> MakeScreen(const std::string& name) {
        const auto object = scene->CreateChild(name);
        object->AddComponent<Platform::UI::UiGroup>()->SetAlpha(0.0f);
        const auto headline = object->CreateChild("Headline");
        headline->AddComponent<Platform::UI::UiGroup>();
        headline->AddComponent<Platform::UI::TextLabel>();
        const auto text = headline->AddComponent<Application::UI::Texts::KavuTextController>(
            [](Application::UI::Texts::KavuTextController& c) { c._key = Application::Texts::TextKey::Wasted; });
        const auto panel = object->CreateChild("TryAgain");
        const auto tryAgain = AddScreen(*panel);
        const auto yes = AddButton(*panel, "Yes");
        const auto no = AddButton(*panel, "No");
        return object->AddComponent<GameOver::GameOverScreenController>([&](GameOver::GameOverScreenController& c) {
            c._yesButton = yes;
            c._noButton = no;
            c._gameOverText = text;
            c._tryAgainScreen = tryAgain;
        });
    }

    std::shared_ptr<GameOver::GameOverScreenController> screen;
};

TEST_F(GameOverScreenTest, ButtonsCountOnlyAfterTheFadeAndPauseAndTheFirstClickDecides) {
    const auto answer = screen->AwaitReplayAsync();
    const auto start = Engine().NowUs();
    // The click lands at 2.4 s and the checks follow at 2.5 s: the screen is fully opaque by then,
    // but the button did not count yet.
    Eng::Input::ClickAt(start + 2'400'000, "Level/GameOver/TryAgain/Yes");
    RunFor(2'500);
    EXPECT_EQ(Alpha(*screen), 1.0f);
    ExpectLogged({"input", "Level/GameOver/TryAgain/Yes", "Ignored", {}});

    // The panel follows the headline's 0.2 s fade out.
    const auto panelShown = [this] { return Alpha(*screen->_tryAgainScreen) == 1.0f; };
    RunFor(150);
    EXPECT_FALSE(panelShown());
    // The exact moment is left open, within one more second. The limit turns a panel that never
    // appears into a failure instead of an endless run.
    ASSERT_TRUE(RunUntil(panelShown, 1000));
    EXPECT_EQ(Alpha(*screen->_gameOverText), 0.0f);

    RunFor(300);
    // No comes one frame before Yes and the answer is false, so a later click cannot overturn the
    // first.
    Eng::Input::Click("Level/GameOver/TryAgain/No");
    RunFrames(1);
    Eng::Input::Click("Level/GameOver/TryAgain/Yes");
    EXPECT_FALSE(Await(answer));
    EXPECT_EQ(Alpha(*screen->_tryAgainScreen), 0.0f);
}

// Gone with its scene, during the pause before its buttons count or with its question open, the screen waits for
// nothing more and its question ends cancelled.
TEST_F(GameOverScreenTest, AScreenGoneWithItsSceneCancelsTheQuestionAndWaitsForNothing) {
    for (const std::int64_t goneAtMs : {1200, 3000}) {
        // A destroyed screen cannot be asked again, so each pass builds its own, and the one from
        // SetUp stays unused here.
        const auto gone = MakeScreen("Gone" + std::to_string(goneAtMs));
        const auto answer = gone->AwaitReplayAsync();
        RunFor(goneAtMs);
        Eng::Destroy(gone->SceneObject());
        // Gives the destruction and the cancelled waits frames in which to finish before the
        // checks.
        RunFrames(2);

        EXPECT_TRUE(answer.IsCanceled()) << "gone at " << goneAtMs << " ms";
        // A wait left in the queue could resume later on behalf of a screen that no longer exists.
        EXPECT_EQ(Engine().AsyncQueue().PendingWaits(), 0u) << "gone at " << goneAtMs << " ms";
    }
}

TEST_F(GameOverScreenTest, AHeadlineWithoutAFadeGroupFailsTheQuestion) {
    const auto headline = scene->CreateChild("Bare");
    headline->AddComponent<Platform::UI::TextLabel>();
    // Replaces the headline from MakeScreen with one that has a label but no UiGroup. The screen
    // accepts it when the question opens, and the failure has to have surfaced by 2.6 s.
    screen->_gameOverText = headline->AddComponent<Application::UI::Texts::KavuTextController>();
    const auto answer = screen->AwaitReplayAsync();
    RunFor(2600);

    ASSERT_TRUE(answer.IsFaulted());
    // Asking a faulted task for its result throws what it holds, which gives the matcher an
    // exception to inspect.
    Kavu::Testing::ExpectKavuException([&] { static_cast<void>(answer.Result()); }, "UiGroup component not found",
                                       {"source"});
}

class TheEndTest : public GameplayScreensTest {
protected:
    void SetUp() override {
        GameplayScreensTest::SetUp();
        // The cover is opaque from the moment it is added, so a test that wants to watch it fade
        // in has to hide it first.
        cover = AddCover();
        const auto object = scene->CreateChild("TheEnd");
        AddScreen(*object);
        const auto button = AddButton(*object, "Continue");
        screen = object->AddComponent<TheEnd::TheEndScreenController>(
            [&](TheEnd::TheEndScreenController& c) { c._continueButton = button; });
        presenter = std::make_shared<TheEnd::TheEndPresenter>(cover, sceneLoader, screen);
    }

    std::shared_ptr<Fading::FadingScreenController> cover;
    std::shared_ptr<TheEnd::TheEndScreenController> screen;
    std::shared_ptr<Kavu::Testing::RecordingSceneLoader> sceneLoader =
        std::make_shared<Kavu::Testing::RecordingSceneLoader>();
    std::shared_ptr<TheEnd::TheEndPresenter> presenter;
};

TEST_F(TheEndTest, ContinueWaitsTwoSecondsThenTheCoverFadesInAndTheHubLoads) {
    // Without this the cover would already be at 1, and the later check that it is still fading in
    // would fail.
    Await(cover->HideAsync());
    const auto start = Engine().NowUs();
    const auto done = presenter->ShowAsync();
    // The first click comes at 2.0 s, before the button counts, and is ignored, while the second
    // at 2.5 s is accepted. Both are scheduled before any time runs, so their distance from the
    // start is exact.
    Eng::Input::ClickAt(start + 2'000'000, "Level/TheEnd/Continue");
    Eng::Input::ClickAt(start + 2'500'000, "Level/TheEnd/Continue");
    RunFor(2'010);
    ExpectLogged({"input", "Level/TheEnd/Continue", "Ignored", {}});
    RunFor(500);
    // This is 2.51 s, ten milliseconds after the accepted click, and the screen has not visibly
    // begun to fade.
    EXPECT_EQ(Alpha(*screen), 1.0f);

    // When the screen has gone, the cover is not yet full and nothing has been loaded, which fixes
    // the order: screen out, cover in, hub.
    ASSERT_TRUE(RunUntil([this] { return Alpha(*screen) == 0.0f; }, 1000));
    EXPECT_LT(Alpha(*cover), 1.0f);
    ExpectNotLogged({"scene", "SceneLoader", "LoadSafeSpaceAsync", {}});
    Await(done);
    EXPECT_EQ(Alpha(*cover), 1.0f);
    ExpectLogged({"scene", "SceneLoader", "LoadSafeSpaceAsync", {}});
    // The accepted click at 2.5 s and the cover's one-second fade make 3.5 s, so this bound also
    // asks for at least 0.2 s for the screen's own fade before the cover is full.
    EXPECT_GE(Engine().NowUs() - start, 3'700'000);
}

// Left during its pause, the street ends there: no button, no fade, no hub.
TEST_F(TheEndTest, AScreenGoneBeforeContinueCountsEndsTheSequenceCancelledAndLoadsNothing) {
    const auto done = presenter->ShowAsync();
    RunFor(1500);
    Eng::Destroy(screen->SceneObject());
    RunFrames(2);

    // The cancellation is passed on to the caller instead of ending as a normal completion, so the
    // load that follows the wait is never reached.
    EXPECT_TRUE(done.IsCanceled());
    EXPECT_EQ(Engine().AsyncQueue().PendingWaits(), 0u);
    ExpectNotLogged({"scene", "SceneLoader", "LoadSafeSpaceAsync", {}});
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay::UI
