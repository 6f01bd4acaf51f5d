/*
 * Runs the hub's player presenter over the recording fakes and compares what it did with exact
 * timelines in milliseconds. A test calls Make to build the presenter for a stored kind of
 * teleport, then Begin to set the zero point, and then the operation itself. The expected times
 * are sums of the fakes' delays and the presenter's own waits. Changing a delay in the fakes
 * therefore shifts the numbers here.
 */
#include "scenes/safe_spaces/players/SafeSpacePlayerPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/episodes/playthrough/PlaythroughProvider.h"
#include "app/progresses/playthroughs/PlaythroughProgress.h"
#include "tests/scenes/safe_spaces/HubFakes.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::SafeSpaces::Players {
namespace {

namespace Fakes = Kavu::Testing::HubFakes;
using Application::Episodes::Playthrough::Playthrough;
using Application::Episodes::Playthrough::PlaythroughProvider;
using Application::Episodes::Playthrough::TeleportKind;
using Lines = std::vector<std::string>;

// The presenter over fakes whose camera switches settle in 300 ms and whose teleports last 1500 ms.
class SafeSpacePlayerPresenterTest : public Kavu::Testing::EngineFixture {
protected:
    // Builds a new provider and presenter on each call, so a test that loops over rows starts each
    // one without leftovers.
    void Make(TeleportKind teleportKind) {
        playthrough = std::make_shared<PlaythroughProvider>(
            Application::Progresses::Playthroughs::PlaythroughProgress(Playthrough::EasyComplete, teleportKind));
        // The presenter's function holds the provider only weakly. The fixture owns it, and the
        // function returns null once the provider is replaced or gone.
        std::weak_ptr<PlaythroughProvider> weak = playthrough;
        presenter = std::make_shared<SafeSpacePlayerPresenter>(
            std::make_shared<Fakes::Animator>(), std::make_shared<Fakes::Cans>(), std::make_shared<Fakes::Cameras>(),
            std::make_shared<Fakes::RootMotion>(), std::make_shared<Fakes::Teleports>(),
            Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider>(
                [weak] { return weak.lock(); }),
            std::make_shared<Fakes::Sounds<Audio::Sounds::SafeSpaceSoundKind>>());
    }

    // Later timelines contain only records made after this call, with times counted from it. Calls
    // made before it can be left out of a check in this way.
    void Begin() {
        mark = Engine().Events().Mark();
        startUs = Engine().NowUs();
    }
    Lines Timeline() const { return Fakes::Timeline(mark, startUs); }
    std::int64_t ElapsedMs() { return (Engine().NowUs() - startUs) / 1000; }

    std::shared_ptr<PlaythroughProvider> playthrough;
    std::shared_ptr<SafeSpacePlayerPresenter> presenter;
    std::size_t mark = 0;
    std::int64_t startUs = 0;
};

TEST_F(SafeSpacePlayerPresenterTest, TheArrivalShowsTheStoredTeleportAndRecordsTheSeatTwoSecondsAfterIt) {
    struct Row {
        TeleportKind teleportKind;
        Lines timeline;
    };
    // The seat is fixed 2000 ms after the arrival is over. Without a teleport that is at 2000;
    // with one it is 1500 + 2000 = 3500. The kind of teleport changes only the bloody flag, and
    // the animator is enabled directly only when there is no teleport.
    const std::vector<Row> rows{
        {.teleportKind = TeleportKind::None,
         .timeline = {"0 Animator SetEnabled value=true", "2000 RootMotion FixPosition"}},
        {.teleportKind = TeleportKind::Normal,
         .timeline = {"0 Teleport Create kind=Arrival", "0 Teleport TeleportAsync bloody=false",
                      "3500 RootMotion FixPosition"}},
        {.teleportKind = TeleportKind::Bloody,
         .timeline = {"0 Teleport Create kind=Arrival", "0 Teleport TeleportAsync bloody=true",
                      "3500 RootMotion FixPosition"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Platform::Text::EnumName(row.teleportKind));
        Make(row.teleportKind);
        Begin();
        Await(presenter->PlayAsync(), 5000);
        EXPECT_EQ(Timeline(), row.timeline);
    }
}

TEST_F(SafeSpacePlayerPresenterTest, StandingUpPlaysItsSoundAndEndsHalfASecondAfterTheUpgradesCameraSettled) {
    Make(TeleportKind::None);
    Begin();
    Await(presenter->StandUpAsync());
    // The camera settles after 300 ms and another 500 ms follow, which gives 800.
    EXPECT_EQ(ElapsedMs(), 800);
    EXPECT_EQ(Timeline(), (Lines{"0 Sound Stop", "0 Sound PlayAsync kind=StandUp loop=false",
                                 "0 Animator SetParameter parameter=Forward", "0 Camera Set kind=Upgrades"}));
}

TEST_F(SafeSpacePlayerPresenterTest, ADrinkLastsThreeSecondsAndSittingDownHidesTheCanAndReturnsToTheSeat) {
    Make(TeleportKind::None);
    Begin();
    presenter->PrepareToDrink(VendingMachines::CanColor::Blue);
    Await(presenter->DrinkAsync());
    EXPECT_EQ(ElapsedMs(), 3000);

    const auto sitDown = presenter->SitDownAsync();
    Await(sitDown);
    // Sitting down starts at 3000 and ends with the camera, 300 ms later.
    EXPECT_EQ(ElapsedMs(), 3300);
    // The sitting sound comes 1000 ms after the start, when the task is already over. Running on
    // to 4300 brings that record at 4000 into the timeline.
    RunFor(1000);
    EXPECT_EQ(Timeline(), (Lines{"0 Animator SetParameter parameter=Forward", "0 Can ShowCan color=Blue",
                                 "0 Sound Stop", "0 Sound PlayAsync kind=Drink loop=false", "0 Animator SetParameter parameter=Attack",
                                 "3000 Animator SetParameter parameter=Backward", "3000 Camera Set kind=Standard",
                                 "3200 Can HideCan", "3300 RootMotion FixPosition",
                                 "4000 Sound Stop", "4000 Sound PlayAsync kind=SitDown loop=false"}));
}

TEST_F(SafeSpacePlayerPresenterTest, NothingWaitingRunsOnceTheHubIsGone) {
    Make(TeleportKind::None);
    const auto arrival = presenter->PlayAsync();
    RunFor(1000);
    presenter->SitDownAsync().Forget();
    // Set after both calls, so what they logged at once doesn't count. What is still due is the
    // arrival's seat, and the can, the seat and the sound of sitting down.
    Begin();
    presenter->Dispose();
    // Longer than the longest wait left, which is 1000 ms for both the arrival and the sitting
    // sound, so a step that survived the disposal would leave a record.
    RunFor(3000);

    EXPECT_TRUE(arrival.IsCanceled());
    EXPECT_EQ(Timeline(), Lines{});
}

}  // namespace
}  // namespace Kavu::Brask::SafeSpaces::Players
