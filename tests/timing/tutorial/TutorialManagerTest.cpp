/*
 * Runs the trap tutorial through a real container and scene and checks what a bar does to speed,
 * hints and timer sounds. SetUp publishes the fake episode manager and player, Build then creates
 * the scene and a tutorial handler around the resolved launcher, and each test starts a bar
 * through that handler. The fakes write slow-motion calls into one shared log stamped with game
 * time, so order and moment are compared together. A last test needs no scene and replays the
 * presenters' hint tables phase by phase.
 */
#include "timing/tutorial/managers/TutorialManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/controllers/AudioItemController.h"
#include "app/episodes/configs/base/INavigation.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/scene/audio/AtmosphereSoundController.h"
#include "gameplay/scene/audio/RunnerSoundController.h"
#include "platform/engine/Time.h"
#include "tests/support/stubs/PlayerStub.h"
#include "tests/timing/pendulum/PendulumDisplayFixture.h"
#include "timing/input/actions/TutorialUserInputHandler.h"
#include "timing/input/presenters/TapZonePresenter.h"
#include "timing/tutorial/TrapTutorialInstaller.h"
#include "timing/tutorial/TrapTutorialPresenter.h"
#include "timing/tutorial/controllers/ArrowTutorialController.h"
#include "timing/tutorial/controllers/GestureTutorialController.h"
#include "timing/tutorial/controllers/texts/ArrowTextTutorialController.h"
#include "timing/tutorial/controllers/texts/GestureTextTutorialController.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;
namespace Audio = Kavu::Brask::Gameplay::Audio;
namespace Episodes = Kavu::Brask::Application::Episodes;
namespace Input = Kavu::Brask::Gameplay::Timings::Input;
namespace Tutorials = Kavu::Brask::Gameplay::Tutorials;
namespace Players = Kavu::Brask::Gameplay::Items::Persons::Players;
using Eng::Time;
using Kavu::Brask::Gameplay::Timings::Pendulum::PendulumKind;
using Kavu::Brask::Gameplay::Timings::Pendulum::Timings::Timing;
using Tutorials::Presenters::ISlowMotionPresenter;

using Log = std::vector<std::string>;

// Stamps a line with game time in hundredths: at 3.2 s "Player 10" becomes "320 Player 10".
// Rounding matters because a float just below 3.2 would be cut to 319.
std::string At(const std::string& line) {
    return std::to_string(static_cast<int>(std::lround(Time::GameTime() * 100.0f))) + " " + line;
}

class FakeEpisodeManager : public virtual Episodes::Managers::IEpisodeManager,
                           public virtual Episodes::Configs::Base::INavigation,
                           public virtual Eng::Managed {
public:
    void SelectNextEpisode() override { throw Eng::NotImplementedError(); }
    Async::Task<> LoadEpisodeGameplayAsync(Episodes::Configs::Base::EpisodeKind) override {
        throw Eng::NotImplementedError();
    }
    std::shared_ptr<Episodes::Built::IBuiltEpisode> GetBuiltEpisode() const override { return nullptr; }
    bool IsLast() const override { return false; }
    bool IsNextToLast() const override { return false; }
    bool IsTutorial() const override { return isTutorial; }

    // Decides whether the bar counts as a tutorial. The test of an ordinary bar clears it before
    // Build.
    bool isTutorial = true;
};

// Logs each slow motion with the time it came, in hundredths of a second.
class SlowedPlayer : public Kavu::Testing::PlayerStub {
public:
    explicit SlowedPlayer(Log& log) : _log(log) {}
    void SlowMotion(std::int32_t percentage) override { _log.push_back(At("Player " + std::to_string(percentage))); }
    void FinishSlowMotion() override { _log.push_back(At("Player finished")); }

private:
    Log& _log;
};

// Logs like the player but under its own name, so the log shows who was slowed and in what order.
class SlowedHobo : public virtual ISlowMotionPresenter, public virtual Eng::Managed {
public:
    explicit SlowedHobo(Log& log) : _log(log) {}
    void SlowMotion(std::int32_t percentage) override { _log.push_back(At("Hobo " + std::to_string(percentage))); }
    void FinishSlowMotion() override { _log.push_back(At("Hobo finished")); }

private:
    Log& _log;
};

// The scene's episode manager and player, and the gameplay scene's runner and atmosphere channels.
struct TutorialWorld {
    // Returned by reference so that the fixture can fill and empty the slot. The installer is
    // registered by type alone, which leaves no constructor argument to pass the test's objects
    // through; these statics carry them instead.
    static std::shared_ptr<FakeEpisodeManager>& EpisodeManager() {
        static std::shared_ptr<FakeEpisodeManager> model;
        return model;
    }
    static std::shared_ptr<SlowedPlayer>& Player() {
        static std::shared_ptr<SlowedPlayer> model;
        return model;
    }
};

class TutorialWorldInstaller : public Kavu::Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Kavu::Brask::Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Audio::RunnerSoundController>()
            .RegisterController<Audio::AtmosphereSoundController>();
    }
    void RegisterSingletons(Kavu::Brask::Core::DI::Registrars::IKavuSingletonRegistrar&) override {
        InstallerBuilder().RegisterValue<Kavu::Platform::DI::Func<Episodes::Managers::IEpisodeManager>>(
            [](Kavu::Platform::DI::IResolver&) {
                // The slot is read when this factory runs, so it has to be filled by then. The
                // weak pointer keeps the container from owning the fake: once the fixture lets go,
                // the function answers null.
                std::weak_ptr<FakeEpisodeManager> weak = TutorialWorld::EpisodeManager();
                return Kavu::Platform::DI::Func<Episodes::Managers::IEpisodeManager>([weak] { return weak.lock(); });
            });
        InstallerBuilder().RegisterValue<Kavu::Platform::DI::Func<Players::IPlayer>>(
            [](Kavu::Platform::DI::IResolver&) {
                std::weak_ptr<SlowedPlayer> weak = TutorialWorld::Player();
                return Kavu::Platform::DI::Func<Players::IPlayer>([weak] { return weak.lock(); });
            });
    }
};

class TutorialScope : public Kavu::Testing::PendulumDisplayScope {
protected:
    void RegisterInstallers(Kavu::Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Keeps the installers of the pendulum display and adds the two for the tutorial, so that
        // the launcher and the tutorial's services resolve from one scope.
        PendulumDisplayScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<TutorialWorldInstaller>()
            .RegisterInstaller<Tutorials::Installations::TrapTutorialInstaller>();
    }
};

// A player spawner scope of an ordinary episode with its trap tutorial, the timing bar's panel and the sound
// channels; the bar runs through the tutorial player's handler.
class TutorialManagerTest : public Kavu::Testing::PendulumDisplayFixture {
protected:
    void SetUp() override {
        // The slots are filled before the base sets up, so that they are ready for whichever step
        // first runs the installer's factories.
        TutorialWorld::EpisodeManager() = episodeManager;
        TutorialWorld::Player() = player;
        PendulumDisplayFixture::SetUp();
    }
    void TearDown() override {
        // Drops the fixture's own references to the handler, launcher and scope before the base
        // tears the scene down.
        handler.reset();
        tutorialLauncher.reset();
        tutorialScope.reset();
        PendulumDisplayFixture::TearDown();
        // The statics outlive the test, while the player refers to this fixture's log. Leaving it
        // in the slot would carry a dangling reference into the next test.
        TutorialWorld::EpisodeManager().reset();
        TutorialWorld::Player().reset();
    }

    // Each test calls Build itself, because the clip choice, and in one test the episode's
    // tutorial flag, has to be settled first.
    bool BuildsInSetUp() const override { return false; }

    // Adds the sound channels and the four hint overlays. The names Runner and Atmosphere are part
    // of the checks, since the audio events are looked up by the end of the object's path.
    void AddToScope(Eng::SceneObject& root) override {
        const auto sounds = root.CreateChild("Sounds");
        const auto runner = sounds->CreateChild("Runner");
        AddSpeaker(*runner);
        runner->AddComponent<Audio::RunnerSoundController>();
        const auto atmosphere = sounds->CreateChild("Atmosphere");
        AddSpeaker(*atmosphere);
        atmosphere->AddComponent<Audio::AtmosphereSoundController>([&](Audio::AtmosphereSoundController& c) {
            c._audioItemControllers.emplace_back(Audio::AtmosphereSoundKind::TimerSlow, MakeClip("TimerSlow", 1));
            // Leaving this clip out sets up the case where the fast timer is asked for at the
            // perfect zone and is not found.
            if (withTimerFast) {
                c._audioItemControllers.emplace_back(Audio::AtmosphereSoundKind::TimerFast, MakeClip("TimerFast", 1));
            }
        });
        const auto hints = root.CreateChild("Hints");
        arrowText = hints->CreateChild("ArrowText");
        arrowText->AddComponent<Tutorials::Controllers::Texts::ArrowTextTutorialController>();
        arrow = hints->CreateChild("Arrow");
        arrow->AddComponent<Tutorials::Controllers::Arrows::ArrowTutorialController>();
        gestureText = hints->CreateChild("GestureText");
        gestureText->AddComponent<Tutorials::Controllers::Texts::GestureTextTutorialController>();
        gesture = hints->CreateChild("Gesture");
        gesture->AddComponent<Tutorials::Controllers::Gestures::GestureTutorialController>();
    }

    // Stores the clip choice before building, as AddToScope reads it. The handler and the tests
    // then share one launcher, so a test can await the perfect zone of the very bar that the
    // handler started.
    void Build(bool timerFast) {
        withTimerFast = timerFast;
        BuildPanelScene<TutorialScope>();
        tutorialScope = std::dynamic_pointer_cast<TutorialScope>(scope);
        tutorialLauncher =
            tutorialScope->Resolve<Kavu::Brask::Gameplay::Timings::Pendulum::Launchers::IPendulumLauncher>();
        handler = std::make_shared<Input::Actions::TutorialUserInputHandler>(
            tutorialLauncher, tutorialScope->Resolve<Tutorials::Managers::ITutorialManagerFactory>(),
            tutorialScope->Resolve<Tutorials::Presenters::ITutorialPresenter>(),
            tutorialScope->Resolve<Input::Controllers::IUserInputSoundController>());
    }

    // Joins the names of the active overlays in a fixed order, such as "arrow text, arrow", and
    // gives an empty string when none is shown. The order in which they were switched on does not
    // matter.
    std::string Hints() const {
        std::string shown;
        for (const auto& [name, object] : {std::pair{"arrow text", arrowText}, std::pair{"arrow", arrow},
                                           std::pair{"gesture text", gestureText}, std::pair{"gesture", gesture}}) {
            if (object->ActiveSelf()) {
                shown += shown.empty() ? name : std::string(", ") + name;
            }
        }
        return shown;
    }

    // The atmosphere channel's plays and stops, by clip.
    Log TimerCommands(std::size_t mark) {
        Log commands;
        for (const auto* record :
             Engine().Events().Find({.channel = "audio", .subject = "*/Atmosphere", .verb = "", .fields = {}}, mark)) {
            if (record->verb == "Play" || record->verb == "Stop") {
                commands.push_back(record->verb + " " + record->fields.front().second);
            }
        }
        return commands;
    }

    // Declared before the player and the hobo, which keep references to it: members are built in
    // this order and destroyed in reverse, so the log outlives both.
    Log log;
    std::shared_ptr<FakeEpisodeManager> episodeManager = std::make_shared<FakeEpisodeManager>();
    std::shared_ptr<SlowedPlayer> player = std::make_shared<SlowedPlayer>(log);
    std::shared_ptr<SlowedHobo> hobo = std::make_shared<SlowedHobo>(log);
    bool withTimerFast = true;
    std::shared_ptr<TutorialScope> tutorialScope;
    std::shared_ptr<Kavu::Brask::Gameplay::Timings::Pendulum::Launchers::IPendulumLauncher> tutorialLauncher;
    std::shared_ptr<Input::IUserInputHandler> handler;
    std::shared_ptr<Eng::SceneObject> arrowText, arrow, gestureText, gesture;
};

TEST_F(TutorialManagerTest, AShownTutorialBarRunsAtHalfSpeedThenATenthInItsPerfectZone) {
    Build(true);
    const auto mark = Engine().Events().Mark();
    const float start = Time::GameTime();
    // The player is slowed even when absent from this list, as the tests with an empty list show.
    // Naming it here as well checks that it is not slowed twice.
    const auto result = handler->AwaitUserInputAsync(PendulumKind::Bad40Normal80Perfect2000,
                                                     std::vector<std::shared_ptr<ISlowMotionPresenter>>{hobo, player});
    // Checked before any time has run: the first hints appear within the call that starts the bar.
    EXPECT_EQ(Hints(), "arrow text, arrow");
    ExpectLogged({.channel = "audio", .subject = "*/Runner", .verb = "Stop", .fields = {}});

    // A negative value means the zone has not been reached, and the run below waits for it to
    // change.
    float perfectAt = -1.0f;
    tutorialLauncher->AwaitPerfectAsync().ContinueWith([&] { perfectAt = Time::GameTime() - start; });
    RunUntil([&] { return perfectAt >= 0.0f; });
    // The zone opens 1.6 s into the 2 s bar, and at 50 percent speed that takes 1.6 / 0.5 = 3.2 s.
    EXPECT_NEAR(perfectAt, 3.2f, 0.011f);
    EXPECT_EQ(Hints(), "gesture text, gesture");

    Await(result);
    // The remaining 0.4 s of the bar runs at 10 percent, so it takes 0.4 / 0.1 = 4 s. Nobody taps,
    // and a bar that runs out is judged Bad.
    EXPECT_NEAR(Time::GameTime() - start - perfectAt, 4.0f, 0.011f);
    EXPECT_EQ(result.Result(), Timing::Bad);
    EXPECT_EQ(Hints(), "");
    // Rounded the same way as in At, or the expected stamps could differ from the logged ones by a
    // hundredth.
    const auto perfect = std::to_string(static_cast<int>(std::lround((start + perfectAt) * 100.0f)));
    const auto end = std::to_string(static_cast<int>(std::lround(Time::GameTime() * 100.0f)));
    const auto begin = std::to_string(static_cast<int>(std::lround(start * 100.0f)));
    EXPECT_EQ(log, (Log{begin + " Player 50", begin + " Hobo 50", perfect + " Player 10", perfect + " Hobo 10",
                        end + " Player finished", end + " Hobo finished"}))
        << "the player given again among the extra presenters is slowed once";
    // The channel is stopped once before the slow timer starts. At the perfect zone the slow timer
    // has to stop before the fast one plays, and the end of the bar stops the fast one.
    EXPECT_EQ(TimerCommands(mark),
              (Log{"Stop ", "Play TimerSlow", "Stop TimerSlow", "Play TimerFast", "Stop TimerFast"}));
    ExpectLogged({.channel = "audio",
                  .subject = "*/Atmosphere",
                  .verb = "Play",
                  .fields = {{"clip", "TimerSlow"}, {"loop", "True"}}});
}

TEST_F(TutorialManagerTest, ATapBeforeThePerfectZoneEndsTheTutorialAtOnce) {
    Build(true);
    const auto result = handler->AwaitUserInputAsync(PendulumKind::Bad40Normal80Perfect2000,
                                                     std::vector<std::shared_ptr<ISlowMotionPresenter>>{});
    // One second at half speed moves the bar by 0.5 s, well short of the zone at 1.6 s.
    RunFor(1000);
    // No time runs between the tap and the checks, so the hints, the slow motion and the task all
    // have to finish inside Handle.
    handler->Handle();
    EXPECT_EQ(Hints(), "");
    // Three entries mean that one more comes between the first slowdown and the finish. The
    // assertion stops the test here on another count, before back() could be called on an empty
    // log.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.back().substr(log.back().find(' ') + 1), "Player finished");
    EXPECT_TRUE(result.IsCompleted());
}

TEST_F(TutorialManagerTest, OutsideTheTutorialNothingIsSlowedShownOrPlayed) {
    episodeManager->isTutorial = false;
    Build(true);
    const auto mark = Engine().Events().Mark();
    const auto result = handler->AwaitUserInputAsync(PendulumKind::Bad40Normal80Perfect2000,
                                                     std::vector<std::shared_ptr<ISlowMotionPresenter>>{hobo});
    // Stops at 1.5 s, while an unslowed bar is still running, so the absence of hints is checked
    // during the bar and not just after it.
    RunFor(1500);
    EXPECT_EQ(Hints(), "");
    RunFor(1000);
    // After 2.5 s the 2 s bar is over. At half speed it would have moved only 1.25 s, so
    // completion also proves that it was not slowed.
    EXPECT_TRUE(result.IsCompleted()) << "the bar keeps its own 2 s";
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(TimerCommands(mark).empty());
    ExpectNotLogged({.channel = "audio", .subject = "*/Runner", .verb = "Stop", .fields = {}});
}

TEST_F(TutorialManagerTest, AMissingFastTimerStillEndsTheSlowMotionAndTheHintsAtThePerfectZone) {
    Build(false);
    const float start = Time::GameTime();
    const auto result = handler->AwaitUserInputAsync(PendulumKind::Bad40Normal80Perfect2000,
                                                     std::vector<std::shared_ptr<ISlowMotionPresenter>>{});
    // The second entry is the finish, where a scene with both clips would log the slowdown to 10
    // percent. It comes at the usual 3.2 s, so the failed clip lookup cuts the tutorial short at
    // the zone and not earlier.
    RunUntil([&] { return log.size() == 2; });
    EXPECT_NEAR(Time::GameTime() - start, 3.2f, 0.011f);
    EXPECT_EQ(log.back().substr(log.back().find(' ') + 1), "Player finished");
    EXPECT_EQ(Hints(), "");
    ExpectErrorLine("Audio clip for kind not found");
    // The bar itself must still complete after the tutorial has failed. Counting the errors
    // afterwards shows that the missing clip is reported once and that the end of the bar adds no
    // second error.
    Await(result);
    EXPECT_TRUE(ErrorLines().size() == 1);
}

TEST(TutorialHintPresenterTest, EachPresenterShowsItsOverlaysPhaseByPhase) {
    // Pairs a presenter's table with the overlays that should be visible after each of its three
    // phases, in the order show, whilePerfect, hide.
    struct Row {
        const Tutorials::Presenters::TutorialHintPhases* phases;
        std::vector<std::vector<Tutorials::Presenters::TutorialHint>> shownAfter;
    };
    using H = Tutorials::Presenters::TutorialHint;
    // The two differ in the middle phase: the trap tutorial swaps both overlays, while the tap
    // zone keeps the arrow and changes only the text.
    const Row rows[] = {
        {.phases = &Tutorials::Presenters::TrapTutorialPresenter::Phases,
         .shownAfter = {{H::ArrowText, H::Arrow}, {H::GestureText, H::Gesture}, {}}},
        {.phases = &Input::Presenters::TapZonePresenter::Phases,
         .shownAfter = {{H::ArrowText, H::Arrow}, {H::Arrow, H::GestureText}, {}}},
    };
    for (const auto& row : rows) {
        // Lives outside the phase loop because steps are changes and not full states: an overlay
        // that a phase does not mention stays as it was. The hint's enum value is the index, so
        // the values have to lie between 0 and 3.
        std::vector<bool> shown(4, false);
        const std::span<const Tutorials::Presenters::TutorialHintStep> phases[] = {
            row.phases->show, row.phases->whilePerfect, row.phases->hide};
        for (std::size_t phase = 0; phase < 3; ++phase) {
            for (const auto& step : phases[phase]) {
                // When a phase names the same hint twice, the later step wins.
                shown[static_cast<std::size_t>(step.hint)] = step.show;
            }
            // Rebuilt for each phase, since the expected rows list full states. Comparing all four
            // flags also catches an overlay that was left on, as in the last phase, where none may
            // remain.
            std::vector<bool> want(4, false);
            for (const auto hint : row.shownAfter[phase]) {
                want[static_cast<std::size_t>(hint)] = true;
            }
            EXPECT_EQ(shown, want) << "phase " << phase;
        }
    }
}

}  // namespace
