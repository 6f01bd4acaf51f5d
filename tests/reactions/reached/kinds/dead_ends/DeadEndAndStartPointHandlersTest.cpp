/*
 * Checks the handlers for a dead end and for a start point, each by its recorded lines and their
 * times. Both make the player walk up to a set distance and then play an animation; they differ in
 * what becomes of a chaser. The dead end sends a chasing scorpion boss to fight after the turn,
 * while the start point drops a chasing hobo before anything else. The rig gets a chaser provider
 * that records the drop and still carries it out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/spawning/deactivation/ChaserProvider.h"
#include "tests/reactions/rig/ReactionRig.h"

namespace {

namespace Rig = Kavu::Testing::Reactions;
namespace Deactivation = Kavu::Brask::Gameplay::Spawning::Deactivation;
using Lines = std::vector<std::string>;
using Rig::ItemKind;
using Rig::PendulumKind;
using HoboChaser = Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers::IHoboChaser;

// The real provider, writing `ChaserProvider StopChasing` when the chase is dropped.
class RecordingHoboChasers : public Deactivation::ChaserProvider<HoboChaser> {
public:
    // The line is written first, then the base class really ends the chase; without that call the
    // last check of the start point test would still find a chaser.
    void StopChasing() override {
        Rig::Write("ChaserProvider", "StopChasing");
        ChaserProvider::StopChasing();
    }
};

class DeadEndAndStartPointHandlersTest : public Rig::ReactionFixture {
protected:
    // Registered as a singleton under its interfaces, so the handler and the test's own Resolve
    // reach the same provider.
    void BuildRig() override {
        rig->Build([](Kavu::Platform::DI::ContainerBuilder& builder) {
            builder.Register<RecordingHoboChasers>(Kavu::Platform::DI::Lifetime::Singleton).AsInterfaces();
        });
    }
};

// The dead end 14 ahead, 6 away at 320 ms.
TEST_F(DeadEndAndStartPointHandlersTest, ADeadEndTurnsAtSixAndSendsAChasingScorpionBossToFightOnlyAfterTheTurn) {
    const Lines turn = {"0 Camera SetWallCamera", "0 Router SetCurrentState state=DeadEndSet",
                        "320 Animation Turn immediate=false", "330 Animation TurnStarted",
                        "820 Animation TurnFinished"};
    auto mark = Engine().Events().Mark();
    Handle(std::make_shared<Rig::RigItem>(ItemKind::DeadEnd, 14.0F));
    // Runs past the end of the turn to show that nothing follows when no boss is chasing.
    RunFor(500);
    EXPECT_EQ(Rig::Lines(mark), turn);

    TearDown();
    SetUp();
    rig->ChasingScorpionBoss();
    mark = Engine().Events().Mark();
    Handle(std::make_shared<Rig::RigItem>(ItemKind::DeadEnd, 14.0F));
    // The handler completes with the turn at 820 ms and does not wait for the fight, which ends at
    // 1120. The further 500 ms bring that last line into the log.
    EXPECT_EQ(Engine().NowUs() / 1000, 820);
    RunFor(500);
    auto chased = turn;
    chased.insert(chased.end(), {"820 ScorpionBossChaser DenyDestroy", "820 ScorpionBossChaser FightAsync",
                                 "1120 ScorpionBossChaser FightAsyncDone"});
    EXPECT_EQ(Rig::Lines(mark), chased);
}

// The start point 12 ahead, where it is reached; 4 away at 320 ms.
TEST_F(DeadEndAndStartPointHandlersTest, AStartPointDropsTheChasingHoboBeforeTheIntroCameraAndStopsAtFour) {
    rig->ChasingHobo();
    const auto mark = Engine().Events().Mark();
    Handle(std::make_shared<Rig::RigItem>(ItemKind::StartPoint, 12.0F));
    EXPECT_EQ(Rig::Lines(mark),
              (Lines{"0 ChaserProvider StopChasing", "0 Camera SetStandUpCamera",
                     "0 Router SetCurrentState state=StartPointSet", "320 Animation Fail immediate=false",
                     "330 Animation FailStarted", "820 Animation FailFinished"}));
    // The recorded line shows only that the call was made; this shows that no chaser is left.
    EXPECT_FALSE(rig->Resolve<Deactivation::IChaserProvider<HoboChaser>>()->Get(0).IsIssued());
}

}  // namespace
