/*
 * Follows a whole visit to the hub, from the first camera to the loaded episode, with fakes in
 * place of everything the presenter works with. The fakes log their calls into one timeline and
 * take fixed times, and the main menu fake plays the user by handing out prepared answers. A test
 * sets the answers, starts the visit with the fixture's scope, lets time pass and compares the
 * timeline. Cancelling that scope is how a visit ends early, be it by a story scene, by a reset or
 * in TearDown.
 */
#include "scenes/safe_spaces/SafeSpacePresenter.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Cancellation.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Waits.h"
#include "tests/app/WidgetFixture.h"
#include "tests/scenes/StoryFakes.h"
#include "tests/scenes/safe_spaces/TvFakes.h"

namespace Kavu::Brask::SafeSpaces {
namespace {

namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;
namespace Story = Kavu::Testing::StoryFakes;
using Application::Episodes::Configs::Base::EpisodeKind;
using Menus::Main::MainMenuItemSelected;
using Story::Record;

// Each fake records its calls; a wait that the test does not time ends in the next frame.
Async::Task<> Recorded(const std::string& subject, const std::string& verb, std::int64_t ms = 0) {
    Record(subject, verb);
    return Async::Delay(ms);
}

class VisitEpisodeManager : public virtual Application::Episodes::Managers::IEpisodeManager,
                            public virtual Eng::Managed {
public:
    // Unused() marks calls that a visit is not expected to make. It must not return, because
    // overrides with a result, such as GetBuiltEpisode, have no return statement after it.
    void SelectNextEpisode() override { Story::Unused(); }
    Async::Task<> LoadEpisodeGameplayAsync(EpisodeKind kind) override {
        Record("Episodes", "Load", {{"kind", Platform::Text::EnumName(kind)}});
        return Async::CompletedTask();
    }
    std::shared_ptr<Application::Episodes::Built::IBuiltEpisode> GetBuiltEpisode() const override { Story::Unused(); }
};

class VisitPlayer : public virtual Players::ISafeSpacePlayerPresenter, public virtual Eng::Managed {
public:
    void PrepareToDrink(VendingMachines::CanColor) override { Story::Unused(); }
    Async::Task<> DrinkAsync() override { Story::Unused(); }
    Async::Task<> StandUpAsync() override { return Recorded("Player", "StandUp", 500); }
    Async::Task<> SitDownAsync() override { Story::Unused(); }
    Async::Task<> PlayAsync() override { return Recorded("Player", "Play", 3000); }
};

class VisitScoreDisplay : public virtual Application::Scores::IScoreDisplayController, public virtual Eng::Managed {
public:
    Async::Task<> SetScoreAnimatedAsync(Application::Scores::ScoreChange) override { Story::Unused(); }
    void SetScore(std::int32_t) override { Story::Unused(); }
    Async::Task<> LooseAsync(std::int32_t) override { Story::Unused(); }
    // Logs Show or Hide instead of a flag, so the direction can be read from the verb in the
    // timeline.
    Async::Task<> ShowAsync(bool visible) override { return Recorded("ScoreDisplay", visible ? "Show" : "Hide", 200); }
};

class VisitPlaythrough : public Story::PlaythroughProvider {
public:
    Menus::Episodes::EpisodesToSelect GetEpisodesToSelect() const override {
        Record("Playthrough", "GetEpisodesToSelect");
        // Offers just a first episode, with no previous and no wake-up slot. The menu fake ignores
        // the value, so only the record of the call matters to the tests.
        return {Menus::Episodes::EpisodePlayButton{Application::Texts::TextKey::Episode1,
                                                   Application::Texts::TextKey::Play, EpisodeKind::Easy},
                std::nullopt, std::nullopt, false};
    }
};

// Answers with `answers` in turn, 100 ms after each question; then never again.
class VisitMainMenu : public Kavu::Testing::TvFakes::MainMenu {
public:
    std::deque<MainMenuItemSelected> answers;
    Async::Task<> SetupEpisodePlayButtonsAsync(Menus::Episodes::EpisodesToSelect) override {
        return Recorded("MainMenu", "Setup");
    }
    Async::Task<MainMenuItemSelected> AwaitUserInput(Menus::Episodes::EpisodesToSelect) override {
        Record("MainMenu", "Ask");
        if (answers.empty()) {
            // With no answers left the visit stays at the question, which lets a test look at a
            // visit that is still running.
            return _never.GetTask();
        }
        // The answer is copied out before pop_front destroys the element.
        const auto answer = answers.front();
        answers.pop_front();
        return Answer(answer);
    }

    // Abandons the question no answer is left for, so that a visit the test leaves waiting there is dropped with
    // the test rather than kept alive by this fake, which the visit's presenter holds.
    void AbandonUnanswered() { _never = {}; }

private:
    // Takes the answer by value, since the coroutine goes on after the caller has returned and a
    // reference to the caller's local would no longer be valid.
    static Async::Task<MainMenuItemSelected> Answer(MainMenuItemSelected answer) {
        co_await Async::Delay(100);
        co_return answer;
    }
    Async::CompletionSource<MainMenuItemSelected> _never;
};

class VisitUpgradeMenu : public virtual Menus::Upgrades::IUpgradeMenuPresenter, public virtual Eng::Managed {
public:
    Async::Task<> ShowAsync() override { return Recorded("UpgradeMenu", "Show", 1000); }
};

class VisitAdsManager : public virtual Application::Ads::Managers::IAdsManager, public virtual Eng::Managed {
public:
    // Enabling starts at 300 and would last until 5300, yet the expected timeline has the music at
    // 3410. A visit that waited for the ads would break that test.
    Async::Task<> EnableAdsAsync() override { return Recorded("AdsManager", "Enable", 5000); }
};

class VisitAdsPresenter : public virtual Application::Ads::Presenters::IAdsPresenter, public virtual Eng::Managed {
public:
    Async::Task<> TryShowIntAsync() override { return Recorded("Ads", "TryShowInt", 100); }
};

// A reset cancels the hub's scope, as the start-up's unloading of the hub does.
class VisitSettingsMenu : public virtual Menus::Settings::Presenters::ISettingsMenuPresenter,
                          public virtual Eng::Managed {
public:
    // Null means that the menu simply closes. Otherwise it points to the test's own scope, which
    // this fake does not own.
    Async::CancellationSource* resetScope = nullptr;
    Async::Task<> ShowAsync() override {
        co_await Recorded("SettingsMenu", "Show", 1000);
        // Checked after the wait, so the cancellation falls on the moment the menu closes, 1000 ms
        // after it was shown.
        if (resetScope) {
            resetScope->Cancel();
        }
    }
};

class VisitScorePresenter : public virtual Application::Scores::ISafeSpaceScorePresenter, public virtual Eng::Managed {
public:
    void ShowScore() override { Record("ScorePresenter", "ShowScore"); }
};

// A due story scene loads the ward, which disposes the hub's scope.
class VisitCutscenes : public virtual Cutscenes::ICutscenePresenter, public virtual Eng::Managed {
public:
    // Null means that no story scene is due and the visit goes on after the call. The test that
    // sets it lends its scope.
    Async::CancellationSource* dueScene = nullptr;
    Async::Task<> ForceShowCutsceneAsync() override {
        co_await Recorded("Cutscenes", "ForceShow", 1000);
        if (dueScene) {
            dueScene->Cancel();
        }
    }
    Async::Task<> TryShowCutsceneAsync() override { Story::Unused(); }
};

class VisitTvSet : public Kavu::Testing::TvFakes::TvSet {
public:
    // Public so that the fixture's Tap() can raise it. The presenter sees it through the view that
    // Clicked() returns.
    Eng::Event<> clicked;
    Eng::EventView<> Clicked() override { return Eng::EventView(clicked); }
};

class VisitSwitcher : public virtual TvSets::ITvSetChannelSwitcher, public virtual Eng::Managed {
public:
    // Takes 500 ms, which gives a test time to tap again while the switch is running.
    Async::Task<> SwitchChannelAsync() override { return Recorded("Tv", "Switch", 500); }
};

class VisitMusic : public virtual SafeSpacePresenter::MusicPlayer, public virtual Eng::Managed {
public:
    Async::Task<> PlayAsync(Application::Audio::Music::MusicKind kind, bool loop) override {
        Record("Music", "Play", {{"kind", Platform::Text::EnumName(kind)}, {"loop", loop ? "true" : "false"}});
        // Far longer than a test runs, and Stop() does not shorten it. A visit that awaited the
        // music would never get to the menu in time.
        return Async::Delay(100000);
    }
    void Stop() override { Record("Music", "Stop"); }
};

class VisitProgress : public virtual Application::Progresses::Providers::IProgressProvider,
                      public virtual Eng::Managed {
public:
    std::shared_ptr<Application::Progresses::IGameProgress> GetProgress() override {
        Record("Progress", "Get");
        // Null is enough here, since the storage fake ignores the progress it is given. The record
        // shows that the progress was fetched before the save.
        return nullptr;
    }
};

class VisitStorage : public virtual Application::Progresses::Storages::IProgressStorage, public virtual Eng::Managed {
public:
    Async::Task<> SaveAsync(std::shared_ptr<Application::Progresses::IGameProgress>) override {
        // The 50 ms make the wait for the save visible: the next question appears that much later.
        return Recorded("Storage", "Save", 50);
    }
    Async::Task<std::shared_ptr<Application::Progresses::IGameProgress>> LoadAsync() override { Story::Unused(); }
    Async::Task<> DeleteAsync() override { Story::Unused(); }
    Async::Task<Application::Progresses::Storages::LoadedProgress> LoadFromAsync(
        Application::Progresses::Storages::ProgressSource) override {
        Story::Unused();
    }
    Async::Task<std::vector<Application::Progresses::Storages::SetAsideFile>> SetAsideAsync(
        std::vector<Application::Progresses::Storages::ProgressSource>) override {
        Story::Unused();
    }
};

class SafeSpacePresenterTest : public Kavu::Testing::WidgetFixture {
protected:
    // The menu, settings, cutscenes and TV fakes are fixture members because tests steer them; the
    // others are reached only through their records. Mark and start time are taken last, so the
    // timelines begin after the construction.
    void SetUp() override {
        WidgetFixture::SetUp();
        const auto episodes = std::make_shared<VisitEpisodeManager>();
        const auto playthrough = std::make_shared<VisitPlaythrough>();
        presenter = std::make_shared<SafeSpacePresenter>(
            Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>([episodes] { return episodes; }),
            std::make_shared<Story::FadingScreen>(), std::make_shared<Kavu::Testing::TvFakes::Cameras>(),
            std::make_shared<VisitPlayer>(), std::make_shared<VisitScoreDisplay>(),
            Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider>(
                [playthrough] { return playthrough; }),
            menu, std::make_shared<VisitUpgradeMenu>(), std::make_shared<VisitAdsManager>(),
            std::make_shared<VisitAdsPresenter>(), settings, std::make_shared<VisitScorePresenter>(), cutscenes, tv,
            std::make_shared<VisitSwitcher>(), std::make_shared<VisitMusic>(), std::make_shared<VisitProgress>(),
            std::make_shared<VisitStorage>());
        mark = Engine().Events().Records().size();
        startUs = Engine().NowUs();
    }
    // The open question is dropped first, then the scope is cancelled. The 100 ms give a visit
    // that is still running some frames to end before the base fixture takes the engine down.
    void TearDown() override {
        menu->AbandonUnanswered();
        scope.Cancel();
        RunFor(100);
        WidgetFixture::TearDown();
    }
    std::vector<std::string> Timeline() const { return Story::Timeline(mark, startUs); }
    void Tap() { tv->clicked.Raise(); }

    std::shared_ptr<VisitMainMenu> menu = std::make_shared<VisitMainMenu>();
    std::shared_ptr<VisitSettingsMenu> settings = std::make_shared<VisitSettingsMenu>();
    std::shared_ptr<VisitCutscenes> cutscenes = std::make_shared<VisitCutscenes>();
    std::shared_ptr<VisitTvSet> tv = std::make_shared<VisitTvSet>();
    std::shared_ptr<SafeSpacePresenter> presenter;
    Async::CancellationSource scope;
    std::size_t mark = 0;
    std::int64_t startUs = 0;
};

TEST_F(SafeSpacePresenterTest, TheVisitRunsInOrderAndAnEpisodeChoiceLoadsItOnceTheScreenIsOpaque) {
    // The first answer brings the visit back to the menu and the second ends it, so one run covers
    // the loop and the way out.
    menu->answers = {MainMenuItemSelected::Upgrade(), MainMenuItemSelected(EpisodeKind::Easy)};
    const auto visit = presenter->StartAsync(scope.Token());
    // A tap before the music is no tap.
    RunFor(1000);
    Tap();
    Await(visit, 10000);
    // The menu fake takes 100 ms per answer: asked at 3410, the player stands up at 3510. Standing
    // up takes 500 ms, so the upgrade menu opens at 4010 and closes at 5010, when the next
    // question comes. The episode loads at 6110, 1000 ms after the fade began. The tap at 1000
    // leaves no Tv line.
    EXPECT_EQ(Timeline(), (std::vector<std::string>{
                              "0 Camera Set kind=Standard",
                              "300 AdsManager Enable",
                              "300 Playthrough GetEpisodesToSelect",
                              "300 MainMenu Setup",
                              "310 Player Play",
                              "310 Cutscenes ForceShow",
                              "1310 Ads TryShowInt",
                              "3410 Music Play kind=SafeSpace loop=true",
                              "3410 ScorePresenter ShowScore",
                              "3410 MainMenu Ask",
                              "3510 Player StandUp",
                              "4010 UpgradeMenu Show",
                              "5010 MainMenu Ask",
                              "5110 Player StandUp",
                              "5110 Music Stop",
                              "5110 ScoreDisplay Hide",
                              "5110 Fade Show",
                              "6110 Episodes Load kind=Easy",
                          }));
}

TEST_F(SafeSpacePresenterTest, TheSettingsSaveTheProgressBeforeATapCountsAgainAndTheTvIgnoresTapsWhileSwitching) {
    menu->answers = {MainMenuItemSelected::Settings()};
    const auto visit = presenter->StartAsync(scope.Token());
    // The question comes at 3410 and its answer at 3510, so the new zero point lies 10 ms before
    // the settings open.
    RunFor(3500);
    mark = Engine().Events().Records().size();
    startUs = Engine().NowUs();
    // Taps during the switch and, once it is over, during the settings menu count for nothing.
    Tap();
    RunFor(10);
    Tap();
    RunFor(590);
    Tap();
    RunFor(610);
    Tap();
    RunFor(100);
    EXPECT_EQ(Timeline(), (std::vector<std::string>{
                              "0 Tv Switch",
                              "10 SettingsMenu Show",
                              "1010 Progress Get",
                              "1010 Storage Save",
                              "1060 MainMenu Ask",
                              "1210 Tv Switch",
                          }));
    // No answer is left for the second question, so the visit is still waiting there.
    EXPECT_FALSE(visit.IsCompleted());
}

TEST_F(SafeSpacePresenterTest, AStorySceneDueOnArrivalEndsTheVisitBeforeTheAdsTheMusicAndTheMenuLoop) {
    // The scope is cancelled when the cutscene call ends, at 310 + 1000 = 1310, which is when the
    // ads would otherwise be tried.
    cutscenes->dueScene = &scope;
    const auto visit = presenter->StartAsync(scope.Token());
    RunFor(5000);
    // By now a normal visit would have its music playing and react to taps. A reaction here would
    // add a Tv line after the last expected one.
    Tap();
    ASSERT_TRUE(visit.IsCompleted());
    EXPECT_TRUE(visit.IsCanceled());
    const auto lines = Timeline();
    EXPECT_EQ(lines.back(), "310 Cutscenes ForceShow");
    // The fourth line shows that the menu had already been set up before the visit was cut off.
    EXPECT_EQ(lines[3], "300 MainMenu Setup");
}

TEST_F(SafeSpacePresenterTest, AResetEndsTheVisitRightAfterTheSaveOfTheFreshProgress) {
    menu->answers = {MainMenuItemSelected::Settings()};
    settings->resetScope = &scope;
    const auto visit = presenter->StartAsync(scope.Token());
    // The settings open at 3510 and close at 4510, where the reset cancels the scope. 6000 ms
    // leaves ample time for a further question to be logged if the visit went on.
    RunFor(6000);
    Tap();
    RunFor(100);
    ASSERT_TRUE(visit.IsCompleted());
    EXPECT_TRUE(visit.IsCanceled());
    const auto lines = Timeline();
    // The save still starts although the scope is cancelled at the same moment, so the fresh
    // progress reaches the storage. It is the last record: no new question follows, and the late
    // tap has no effect.
    EXPECT_EQ(lines.back(), "4510 Storage Save");
}

}  // namespace
}  // namespace Kavu::Brask::SafeSpaces
