/*
 * Runs the hub's real TV presenter, cutscene presenter and channel switcher together over
 * recording fakes and compares complete timelines of their calls. Tests call the switcher or the
 * cutscene presenter directly, run simulated time, and read lines such as "500 Tap On", where the
 * number is the milliseconds since the last Mark. NewVisit replaces those three objects and their
 * cancellation source but keeps the fakes and the scenario provider, which shows what is
 * remembered from one visit to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/ContainerBuilder.h"
#include "scenes/CutsceneScenarioProvider.h"
#include "scenes/safe_spaces/cutscenes/CutscenePresenter.h"
#include "scenes/safe_spaces/tv_sets/TvSetChannelSwitcher.h"
#include "scenes/safe_spaces/tv_sets/TvSetPresenter.h"
#include "tests/scenes/safe_spaces/TvFakes.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace DI = Kavu::Platform::DI;
namespace TvFakes = Kavu::Testing::TvFakes;
namespace Story = Kavu::Testing::StoryFakes;
namespace Tv = Kavu::Brask::SafeSpaces::TvSets;
using Kavu::Brask::Application::Episodes::Playthrough::IPlaythroughProvider;
using Kavu::Brask::Application::Episodes::Playthrough::Playthrough;
using Lines = std::vector<std::string>;

// One hub visit over fakes of the set, the cameras, the menu, the cover and the scene loader; the cutscene
// provider and the playthrough outlive visits, as the application's singletons do.
class TvSetFlowTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Made once per test and before NewVisit, which passes it to both the cutscene presenter
        // and the switcher.
        provider =
            std::make_shared<Kavu::Brask::CutsceneScenarioProvider>(DI::ContainerBuilder().Build(), PlaythroughFunc());
        NewVisit();
    }

    DI::Func<IPlaythroughProvider> PlaythroughFunc() const {
        // Captures the shared pointer, so everyone who calls the function gets the same object,
        // and a later change to its current playthrough reaches them all.
        return DI::Func<IPlaythroughProvider>([p = playthrough] { return p; });
    }

    // The previous visit's scope ends: its waits are cancelled and the switcher disposed.
    void NewVisit() {
        // Empty on the call from SetUp, when there is no earlier visit to end.
        if (switcher) {
            hubScope.Cancel();
            switcher->Dispose();
        }
        // Replaced before any token is taken: the old source is cancelled by now, and its tokens
        // would stop the new visit's waits.
        hubScope = Async::CancellationSource();
        // The cutscene presenter and the switcher both receive this one presenter, so they act on
        // the same state of the set.
        presenter = std::make_shared<Tv::TvSetPresenter>(tv, PlaythroughFunc(), hubScope.Token());
        cutscenes = std::make_shared<Kavu::Brask::SafeSpaces::Cutscenes::CutscenePresenter>(
            presenter, cameras, fading, loader, provider, PlaythroughFunc(), hubScope.Token());
        switcher = std::make_shared<Tv::TvSetChannelSwitcher>(tap, presenter, provider, cutscenes, menu);
        // Comes last, so anything recorded while the old visit ended stays out of the new
        // timeline.
        Mark();
    }

    // Both values are needed: the record count selects the entries, and the time makes them count
    // from zero.
    void Mark() {
        _mark = Engine().Events().Records().size();
        _startUs = Engine().NowUs();
    }
    Lines TimelineSoFar() const { return Story::Timeline(_mark, _startUs); }

    std::shared_ptr<Story::PlaythroughProvider> playthrough = std::make_shared<Story::PlaythroughProvider>();
    std::shared_ptr<TvFakes::TvSet> tv = std::make_shared<TvFakes::TvSet>();
    std::shared_ptr<TvFakes::Cameras> cameras = std::make_shared<TvFakes::Cameras>();
    std::shared_ptr<TvFakes::MainMenu> menu = std::make_shared<TvFakes::MainMenu>();
    // Outlives the visits, so its enabled flag still shows what the previous visit left behind.
    std::shared_ptr<TvFakes::TapSource> tap = std::make_shared<TvFakes::TapSource>();
    std::shared_ptr<Story::FadingScreen> fading = std::make_shared<Story::FadingScreen>();
    std::shared_ptr<Story::SceneLoader> loader = std::make_shared<Story::SceneLoader>();
    std::shared_ptr<Kavu::Brask::CutsceneScenarioProvider> provider;
    Async::CancellationSource hubScope;
    std::shared_ptr<Tv::TvSetPresenter> presenter;
    std::shared_ptr<Kavu::Brask::SafeSpaces::Cutscenes::CutscenePresenter> cutscenes;
    std::shared_ptr<Tv::TvSetChannelSwitcher> switcher;

private:
    std::size_t _mark = 0;
    std::int64_t _startUs = 0;
};

TEST_F(TvSetFlowTest, TwoTapsTurnTheSetOnAndThenReplayTheStorySceneOrTurnItOff) {
    struct Case {
        Playthrough playthrough;
        Lines secondTap;
    };
    // When the set turns off, its 300 ms and a further 200 bring the taps back at 500. In the
    // story case the menu takes 200, the camera 300, the station stays on for 2000 and the fade
    // takes 1000, giving 200, 500, 2500 and 3500. The taps stay off there, since the scene is
    // being left.
    const Case cases[] = {
        {.playthrough = Playthrough::TutorialComplete, .secondTap = {"0 Tap Off", "0 Tv TurnOff", "500 Tap On"}},
        {.playthrough = Playthrough::EasyComplete,
         .secondTap = {"0 Tap Off", "0 MainMenu Hide", "200 Playthrough SetTeleported kind=None",
                       "200 Camera Set kind=TvSet", "500 Tv Show station=GirlSit", "2500 Fade Show",
                       "3500 SceneLoader LoadCutscene"}},
        // The finished game keeps the last story station.
        {.playthrough = Playthrough::GiantComplete, .secondTap = {"0 Tap Off", "0 Tv TurnOff", "500 Tap On"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(c.playthrough));
        playthrough->current = c.playthrough;
        NewVisit();
        Await(switcher->SwitchChannelAsync());
        // The first tap's task ends before the taps are enabled again at 1200, so more time has to
        // run.
        RunFor(1000);
        // TutorialComplete leads to None, so its timeline shows the noise twice, at 0 and at 1000.
        const auto station = c.playthrough == Playthrough::TutorialComplete ? "None"
                             : c.playthrough == Playthrough::EasyComplete   ? "GirlSit"
                                                                            : "GiantLook";
        EXPECT_EQ(TimelineSoFar(), (Lines{"0 Tap Off", "0 Tv Show station=None",
                                          fmt::format("1000 Tv Show station={}", station), "1200 Tap On"}));
        Mark();
        // Not awaited, because one case ends in a scene load. The 5000 ms run well past the last
        // expected entry at 3500, so a late extra call would be caught too.
        switcher->SwitchChannelAsync().Forget();
        RunFor(5000);
        EXPECT_EQ(TimelineSoFar(), c.secondTap);
    }
}

TEST_F(TvSetFlowTest, TheEndOfTheVisitCancelsThePendingReenableOfTheTaps) {
    Await(switcher->SwitchChannelAsync());
    // Ends the visit while the enabling of the taps is still waiting. If that wait survived, "Tap
    // On" would appear within the 1000 ms run next.
    NewVisit();
    RunFor(1000);
    EXPECT_FALSE(tap->Enabled());
    EXPECT_EQ(TimelineSoFar(), Lines{});
}

TEST_F(TvSetFlowTest, ATapOnAPlaythroughWithoutStationFailsBeforeTheSetShowsAnything) {
    playthrough->current = static_cast<Playthrough>(30);
    const auto tapped = switcher->SwitchChannelAsync();
    // Already faulted with no time run, so the station is looked up before the noise that
    // otherwise appears at 0. The check also makes the failure mandatory, as the try block below
    // would pass if nothing were thrown.
    ASSERT_TRUE(tapped.IsFaulted());
    try {
        Await(tapped);
    } catch (const Kavu::Brask::Core::Utils::Logs::KavuException& exception) {
        EXPECT_STREQ(exception.what(), "Cannot determine TV station kind for playthrough\nplaythrough: 30\n");
    }
    EXPECT_EQ(TimelineSoFar(), (Lines{"0 Tap Off"}));
}

TEST_F(TvSetFlowTest, AForcedShowPlaysEachStorySceneOncePerRunAndTheReturnFromTheWardWindsTheSetDown) {
    playthrough->current = Playthrough::HardComplete;
    // Plays the part of the scene change that ends the hub. It reads hubScope when called, so in
    // later visits it cancels the current source and not the first one.
    loader->onLoad = [this] { hubScope.Cancel(); };
    auto forced = cutscenes->ForceShowCutsceneAsync();
    RunFor(8000);
    EXPECT_TRUE(forced.IsCanceled()) << "the ward replaced the hub";
    // Uncovering the screen takes 1000 and the noise 2000, so the camera turns at 3000. Its 300
    // give the station at 3300, 2000 more the fade at 5300, and another 1000 the load at 6300.
    EXPECT_EQ(TimelineSoFar(),
              (Lines{"0 Fade Hide", "1000 Tv Show station=None", "3000 Playthrough SetTeleported kind=None",
                     "3000 Camera Set kind=TvSet", "3300 Tv Show station=GiantLook", "5300 Fade Show",
                     "6300 SceneLoader LoadCutscene"}));

    // The hub again, after the ward: the wind-down runs while the hub's start goes on.
    NewVisit();
    Await(cutscenes->ForceShowCutsceneAsync());
    // Gives the wind-down, which goes on in the background, time to reach its last entry at 3600.
    RunFor(2000);
    // The camera's 300 and a pause of 1000 put the fade at 1300. The camera turns back at 2300,
    // the noise follows at 2600, and the set goes off 1000 later.
    EXPECT_EQ(TimelineSoFar(),
              (Lines{"0 Tv Show station=None", "0 Camera Set kind=TvSet", "1300 Fade Hide",
                     "2300 Camera Set kind=Standard", "2600 Tv Show station=None", "3600 Tv TurnOff"}));

    // The same scene is not forced again in this run, nor is the wind-down repeated.
    NewVisit();
    Await(cutscenes->ForceShowCutsceneAsync());
    // The presenters are new, so only the provider, kept between visits, can know that this scene
    // has already played.
    EXPECT_EQ(TimelineSoFar(), (Lines{"0 Fade Hide"}));

    // The story moves on: its next scene is due.
    playthrough->current = Playthrough::ScorpionComplete;
    NewVisit();
    cutscenes->ForceShowCutsceneAsync().Forget();
    RunFor(8000);
    // The last line is enough: reaching the load at 6300, as in the first forced show, proves that
    // the new scene ran to its end.
    EXPECT_EQ(TimelineSoFar().back(), "6300 SceneLoader LoadCutscene");
}

}  // namespace
