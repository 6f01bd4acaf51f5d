#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Errors.h"
#include "platform/text/Enum.h"
#include "tests/reactions/rig/RigCheckPoint.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace Rig = Kavu::Testing::Reactions;
using Lines = std::vector<std::string>;
using Rig::DoorState;
using Rig::Joined;

class CheckPointHandlerTest : public Rig::CheckPointFixture {
protected:
    std::shared_ptr<Rig::RigCheckPoint> CheckPoint() {
        return std::make_shared<Rig::RigCheckPoint>(18.0F, rig->enemyClock);
    }

    // The check point 18 ahead, where it is reached; 10 away at 320 ms. Two keys brought in this run unless told.
    static Lines Start(DoorState state, int collected = 2) {
        return {"0 AudioController Stop", "0 Analytics LogEpisodeEnd", "0 Router SetCurrentState state=CheckPointSet",
                "0 Keys CollectedCount count=" + std::to_string(collected),
                "0 Keys Save doorState=" + Kavu::Platform::Text::EnumName(state)};
    }
    static Lines Unlock(int count) {
        return {"0 CheckPoint UnlockAsync count=" + std::to_string(count), "320 Animation Attack immediate=false",
                "330 Animation AttackStarted", "820 Animation AttackFinished", "1500 CheckPoint Unlocked"};
    }
};

// Music and level end first on every ending; the padlocks get the keys of this run (read before they are banked);
// then the walk in and the next episode, the fail and the departure home (the gameplay scene again in the
// tutorial), or on a replay the fast doors and home.
TEST_F(CheckPointHandlerTest, EachDoorStateEndsTheEpisodeInItsOwnOrderWithItsTeleportKindAndLoad) {
    const auto unlocked =
        Joined(Joined(Start(DoorState::Unlocked), {"0 Playthrough SetTeleported kind=None"}),
               Joined(Unlock(2), {"4500 Camera SetFightPendulumCamera", "4500 CheckPoint OpenAsync fast=false",
                                  "8500 CheckPoint Opened", "8500 Animation Forward",
                                  "8500 States AwaitStart state=CheckPointSetVictory", "8510 Animation ForwardStarted",
                                  "8600 States Started state=CheckPointSetVictory", "9000 Animation ForwardFinished",
                                  "11000 Fade ShowAsync", "12000 Fade Shown", "12000 Scene LoadNextEpisodeAsync"}));
    const Lines departure = {"1500 Animation Fail immediate=false",
                             "1510 Animation FailStarted",
                             "2000 Animation FailFinished",
                             "3510 Teleport TeleportAsync kind=Departure bloody=false",
                             "4010 Teleport Done",
                             "6010 Fade ShowAsync",
                             "7010 Fade Shown"};
    const auto closed = [&](int collected, bool tutorial) {
        return Joined(Joined(Joined(Start(DoorState::Closed, collected), Unlock(collected)), departure),
                      {std::string("7010 Navigation IsTutorial value=") + (tutorial ? "true" : "false"),
                       tutorial ? "7010 Scene LoadGameplayAsync" : "7010 Scene LoadSafeSpaceAsync"});
    };
    const auto opened =
        Joined(Start(DoorState::Opened), {"0 CheckPoint OpenAsync fast=true", "2000 Fade ShowAsync", "3000 Fade Shown",
                                          "3000 Playthrough SetTeleported kind=None", "3000 Scene LoadSafeSpaceAsync",
                                          "4000 CheckPoint Opened", "4000 Camera SetKillNearWallCamera"});
    struct Case {
        DoorState state;
        bool tutorial;
        int collected;
        Rig::TeleportKind teleport;
        std::int64_t completesAtMs;
        Lines lines;
    };
    const Case cases[] = {
        {DoorState::Unlocked, false, 2, Rig::TeleportKind::None, 12000, unlocked},
        {DoorState::Unlocked, true, 2, Rig::TeleportKind::None, 12000, unlocked},
        {DoorState::Closed, false, 2, Rig::TeleportKind::Normal, 7010, closed(2, false)},
        {DoorState::Closed, false, 0, Rig::TeleportKind::Normal, 7010, closed(0, false)},
        {DoorState::Closed, true, 2, Rig::TeleportKind::Normal, 7010, closed(2, true)},
        {DoorState::Opened, false, 2, Rig::TeleportKind::None, 3000, opened},
        {DoorState::Opened, true, 2, Rig::TeleportKind::None, 3000, opened},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(c.state) + (c.tutorial ? " tutorial" : "") + " keys " +
                     std::to_string(c.collected));
        TearDown();
        SetUp();
        ending->doorState = c.state;
        ending->tutorial = c.tutorial;
        ending->collected = c.collected;
        const auto mark = Engine().Events().Mark();
        Handle(CheckPoint(), 30000);
        EXPECT_EQ(Engine().NowUs() / 1000, c.completesAtMs);
        RunFor(5000);
        EXPECT_EQ(Rig::Lines(mark), c.lines);
        EXPECT_EQ(playthrough->teleportKind, c.teleport);
    }
}

// The replay's doors open after the hub load has begun; by then the player's scope may be gone with its camera.
TEST_F(CheckPointHandlerTest, TheReplaysDoorsSwitchNoCameraOnceThePlayerScopeHasGone) {
    ending->doorState = DoorState::Opened;
    Handle(CheckPoint());
    rig->DisposeScope();
    const auto mark = Engine().Events().Mark();
    RunFor(2000);
    EXPECT_EQ(Rig::Lines(mark), Lines{"4000 CheckPoint Opened"});
    EXPECT_TRUE(ErrorLines().empty());
}

// A load started without awaiting reports its own failure, once; the ending itself completes as before.
TEST_F(CheckPointHandlerTest, AFailedLoadStartedWithoutAwaitingIsOneUnobservedErrorLine) {
    for (const auto state : {DoorState::Closed, DoorState::Opened}) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(state));
        TearDown();
        SetUp();
        ending->doorState = state;
        application->failLoads = true;
        Handle(CheckPoint(), 30000);
        RunFor(100);
        ExpectErrorLine("Unobserved task error");
        EXPECT_EQ(ErrorLines().size(), 1U);
    }
}

// No other state is produced: the keys are banked, then the handler fails. An item that is not a check point fails
// after the music stop and the level end.
TEST_F(CheckPointHandlerTest, AnUnexpectedDoorStateOrItemFailsTheHandler) {
    ending->doorState = DoorState::None;
    auto mark = Engine().Events().Mark();
    const auto handling = rig->Handler(Rig::ItemKind::CheckPoint)->HandleAsync(CheckPoint());
    const auto data =
        Kavu::Testing::ExpectKavuException([&] { Await(handling); }, "Unexpected door state", {"doorState"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "doorState"), "None");
    EXPECT_EQ(Rig::Lines(mark), Start(DoorState::None, 0));

    mark = Engine().Events().Mark();
    const auto notACheckPoint = rig->Handler(Rig::ItemKind::CheckPoint)
                                    ->HandleAsync(std::make_shared<Rig::RigItem>(Rig::ItemKind::CheckPoint, 18.0F));
    ASSERT_TRUE(notACheckPoint.IsFaulted());
    EXPECT_THROW(notACheckPoint.Result(), Kavu::Platform::Engine::InvalidCastError);
    EXPECT_EQ(Rig::Lines(mark), (Lines{"0 AudioController Stop", "0 Analytics LogEpisodeEnd"}));
}

}  // namespace
