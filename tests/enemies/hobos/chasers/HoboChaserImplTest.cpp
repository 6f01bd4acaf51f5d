/*
 * Follows each kill of the hobo chaser from its placing beside the player to the strike that ends
 * it. The fake positioner moves the shared hobo at once, so a kill goes straight on to wait for
 * its gap, and the tests then close that gap by hand while the player stands still. Jumps, strikes
 * and animations advance only when a test completes them, which makes it visible what each kill
 * waits for and in what order. The gap waits are real and need a little engine time to notice a
 * move.
 */
#include "enemies/hobos/chasers/HoboChaserImpl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/enemies/hobos/HoboRig.h"
#include "tests/support/AnimatorLog.h"

namespace Kavu::Testing::Enemies::Hobos {
namespace {

namespace DI = Platform::DI;
using Chaser = Persons::Enemies::Hobos::Chasers::HoboChaserImpl;

// Puts the hobo where the chaser asks, at once, and records `animator Positioner Position set gap behind`.
class RigPositioner : public virtual Persons::Chasers::IChaserPositioner<HoboState>,
                      public virtual Platform::Engine::Managed {
public:
    using Interfaces = DI::List<Persons::Chasers::IChaserPositioner<HoboState>>;
    // Both objects are shared with the fixture: moving the hobo here moves the one whose gap the
    // chaser then waits for.
    RigPositioner(std::shared_ptr<ReachingHobo> hobo, std::shared_ptr<MovingPlayer> player)
        : _hobo(std::move(hobo)), _player(std::move(player)) {}

    Async::Task<> PositionAsync(HoboState state, float gapToPlayer, bool behind) override {
        Record("Positioner", "Position",
               {{"set", Platform::Text::EnumName(state)},
                {"gap", fmt::format("{}", gapToPlayer)},
                {"behind", behind ? "true" : "false"}});
        // Behind the player means a smaller distance: with the player at 50, a gap of 6.5 puts the
        // hobo at 43.5, or at 56.5 when it is ahead. A hobo ahead has to face back, hence
        // `!behind` as its direction.
        _hobo->Stand(_player->GetDistanceAtGap(gapToPlayer, behind), !behind);
        return Async::CompletedTask();
    }

private:
    std::shared_ptr<ReachingHobo> _hobo;
    std::shared_ptr<MovingPlayer> _player;
};

// Records `animator Jump JumpAsync distance velocity levels` and lands when the test says so.
class RigJump : public virtual Brask::Gameplay::IJumpProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = DI::List<Brask::Gameplay::IJumpProvider>;

    // The overloads that throw pin the chaser to the one jump it is meant to use, the one with a
    // change of ground level.
    Async::Task<> JumpAsync(float, float) override { throw Platform::Engine::NotImplementedError(); }
    // Logs the numbers and returns a task that ends only when the test completes `landed`, so the
    // time in the air is as long as the test needs it.
    Async::Task<> JumpAsync(float jumpDistance, float jumpVelocity, std::int32_t groundLevelChange) override {
        Record("Jump", "JumpAsync",
               {{"distance", fmt::format("{}", jumpDistance)},
                {"velocity", fmt::format("{}", jumpVelocity)},
                {"levels", std::to_string(groundLevelChange)}});
        return landed.GetTask();
    }
    Async::Task<> JumpToVerticalPositionAsync(float, float, Brask::Gameplay::GroundSubLevel, float) override {
        throw Platform::Engine::NotImplementedError();
    }
    Async::Task<> JumpAsync(float, float, Brask::Gameplay::GroundSubLevel) override {
        throw Platform::Engine::NotImplementedError();
    }

    // A source can be completed once, so a test that jumps more than once puts in a fresh one
    // before each jump.
    Async::CompletionSource<> landed;
};

// Logs each sound and reports it as finished at once, so no kill is ever held up by a sound here.
// Stop leaves no trace in the log.
class RigFightSounds : public virtual Brask::Application::Audio::Controllers::IAudioController<
                           Brask::Gameplay::Audio::FightingSoundKind>,
                       public virtual Platform::Engine::Managed {
public:
    using Interfaces =
        DI::List<Brask::Application::Audio::Controllers::IAudioController<Brask::Gameplay::Audio::FightingSoundKind>>;

    Async::Task<> PlayAsync(Brask::Gameplay::Audio::FightingSoundKind kind, bool loop) override {
        Record("FightSound", "PlayAsync",
               {{"kind", Platform::Text::EnumName(kind)}, {"loop", loop ? "true" : "false"}});
        return Async::CompletedTask();
    }
    void Stop() override {}
};

class RigDestroyPart : public virtual Brask::Gameplay::Spawning::PathItems::Destroy::ICanBeDestroyedImpl,
                       public virtual Platform::Engine::Managed {
public:
    using Interfaces = DI::List<Brask::Gameplay::Spawning::PathItems::Destroy::ICanBeDestroyedImpl>;
    // Only logs the call. The Destroyed event is not raised, so its subscribers hear nothing from
    // this fake.
    void Destroy() override { Record("DestroyPart", "Destroy"); }
    Platform::Engine::EventView<> Destroyed() override { return Platform::Engine::EventView(_destroyed); }

private:
    Platform::Engine::Event<> _destroyed;
};

// A player standing at 50 facing forward; the hobo's attacks from the wall's and the prop's sets reach 2, the
// finishing move 1.
class HoboChaserImplTest : public HoboRigFixture {
protected:
    void SetUp() override {
        HoboRigFixture::SetUp();
        Build([this](DI::ContainerBuilder& builder) {
            // The same gap awaiter the hobo uses, so the jump gaps, which the chaser awaits
            // directly, are measured from the place given to Stand as well.
            builder.RegisterInstance<Brask::Gameplay::Gaps::GapAwaiter>(hobo->gapAwaiter).AsInterfaces();
            builder.RegisterInstance<RigPositioner>(std::make_shared<RigPositioner>(hobo, player)).AsInterfaces();
            builder.RegisterInstance<RigJump>(jump).AsInterfaces();
            builder.Register<RigFightSounds>(DI::Lifetime::Singleton).AsInterfaces();
            builder.Register<RigDestroyPart>(DI::Lifetime::Singleton).AsInterfaces();
            builder.Register<Chaser>(DI::Lifetime::Singleton).AsSelf();
        });
        chaser = container->Resolve<Chaser>();
        // The sets for the chasm and the downhill have no reach, because those kills go by a jump
        // gap of their own and never ask the hobo for one.
        hobo->reach = {{HoboState::BrutalKillSet, 2.0F},
                       {HoboState::BehindKillSet, 2.0F},
                       {HoboState::FootballKillSet, 2.0F},
                       {HoboState::KillRivalSetMoveToKill, 1.0F}};
        // Without speed the player stays at 50, so a gap changes only through the positioner or
        // Close and the expected distances are exact.
        player->Put(50.0F, 0.0F);
    }

    // Moves the hobo toward the player until it stands `gap` from it.
    void Close(float gap, bool behind) { hobo->Stand(behind ? 50.0F - gap : 50.0F + gap, !behind); }

    std::shared_ptr<RigJump> jump = std::make_shared<RigJump>();
    std::shared_ptr<Chaser> chaser;
};

// The kills are started one after another on the same chaser and none is carried through. Each row
// looks for its own set in the log, so the earlier placings do not disturb it.
TEST_F(HoboChaserImplTest, EachKillPlacesTheHoboInItsSetAtItsGapBehindOrAheadOfThePlayer) {
    struct Placement {
        Async::Task<> (Chaser::*kill)();
        const char* set;
        const char* gap;
        bool behind;
    };
    // Behind the player the gap is subtracted from 50 and ahead of it added: the chasm's 6.5 gives
    // 43.5 and the wall's 10 gives 60.
    for (const auto& row : std::vector<Placement>{
             {.kill = &Chaser::KillPlayerNearChasmAsync, .set = "ChasmKillSet", .gap = "6.5", .behind = true},
             {.kill = &Chaser::KillPlayerNearDownhillAsync, .set = "DownhillKillSet", .gap = "5", .behind = true},
             {.kill = &Chaser::KillNearWallAsync, .set = "BrutalKillSet", .gap = "10", .behind = false},
             {.kill = &Chaser::KillNearHoboAsync, .set = "BehindKillSet", .gap = "5", .behind = true},
             {.kill = &Chaser::KillNearPropAsync, .set = "FootballKillSet", .gap = "6", .behind = false}}) {
        SCOPED_TRACE(row.set);
        const auto kill = ((*chaser).*row.kill)();
        ExpectLogged(AnimatorLogged("Positioner", "Position",
                                    {{"set", row.set}, {"gap", row.gap}, {"behind", row.behind ? "true" : "false"}}));
        const float gapToPlayer = std::stof(row.gap);
        EXPECT_FLOAT_EQ(hobo->Distance(), row.behind ? 50.0F - gapToPlayer : 50.0F + gapToPlayer);
        // Placing alone finishes no kill: the starting gap is wider than the one at which the hobo
        // jumps or strikes.
        EXPECT_FALSE(kill.IsCompleted());
    }
}

TEST_F(HoboChaserImplTest, AJumpKillLeavesTheGroundOnlyWithinItsJumpGapAndEndsOnceTheStrikeIsStarted) {
    struct JumpCase {
        Async::Task<> (Chaser::*kill)();
        float jumpGap;
        const char* distance;
        const char* levels;
    };
    for (const auto& row : std::vector<JumpCase>{
             {.kill = &Chaser::KillPlayerNearChasmAsync, .jumpGap = 2.35F, .distance = "3", .levels = "0"},
             {.kill = &Chaser::KillPlayerNearDownhillAsync, .jumpGap = 3.4F, .distance = "2.6", .levels = "-2"}}) {
        SCOPED_TRACE(row.distance);
        // The previous row has completed the landing and left its attack behind. Without a fresh
        // source the next jump would land at once, and without the clearing the count of one
        // attack would be wrong.
        jump->landed = {};
        attacks->attacks.clear();
        const auto kill = ((*chaser).*row.kill)();
        // Just outside the jump gap, 2.40 against 2.35 for the chasm. 50 ms gives the gap wait
        // several polls in which a jump made too early would show.
        Close(row.jumpGap + 0.05F, true);
        RunFor(50);
        // The query names the distance because the first row's jump is still in the log when the
        // second row runs; 3 and 2.6 keep them apart.
        ExpectNotLogged(AnimatorLogged("Jump", "JumpAsync", {{"distance", row.distance}}));
        // Now just inside, 2.34 against 2.35, and 10 ms is enough for the next poll to notice it.
        Close(row.jumpGap - 0.01F, true);
        RunFor(10);
        ExpectLogged(AnimatorLogged("Jump", "JumpAsync",
                                    {{"distance", row.distance}, {"velocity", "5"}, {"levels", row.levels}}));
        // The strike must wait for the landing; while the hobo is in the air no attack has been
        // asked for.
        EXPECT_TRUE(attacks->attacks.empty());

        jump->landed.TrySetResult();
        ASSERT_EQ(attacks->attacks.size(), 1U);
        ExpectLogged(AnimatorLogged("CanAttack", "Kill"));
        // The kill ends as soon as the strike has been ordered, before the strike reports its
        // start. The wall kill, in contrast, waits for that report.
        EXPECT_TRUE(kill.IsCompletedSuccessfully());
        // Counted first because the log still holds the sounds of the earlier row. The hit sound
        // belongs to the start of the strike, which comes after the kill task has already ended.
        const auto sounds = Engine().Events().Find(AnimatorLogged("FightSound", "PlayAsync")).size();
        attacks->Last().started.TrySetResult();
        EXPECT_EQ(Engine()
                      .Events()
                      .Find(AnimatorLogged("FightSound", "PlayAsync", {{"kind", "Hit"}, {"loop", "false"}}))
                      .size(),
                  sounds + 1);
    }
}

TEST_F(HoboChaserImplTest, TheWallKillStrikesAtItsPlainGapAndEndsWhenTheStrikeStarts) {
    const auto kill = chaser->KillNearWallAsync();
    // `velocity=false` shows that the wait is asked for without regard to speed.
    ExpectLogged(AnimatorLogged("AttackGap", "Await", {{"set", "BrutalKillSet"}, {"velocity", "false"}}));
    // The positioner has put the hobo 10 ahead, at 60. This brings it to 52, exactly the reach of
    // 2 entered for the set, which must already count as reached.
    Close(2.0F, false);
    ASSERT_TRUE(RunUntil([&] { return !attacks->attacks.empty(); }, 100));
    // The strike is ordered but has not begun. The kill ends with its start and does not wait for
    // its finish.
    EXPECT_FALSE(kill.IsCompleted());
    attacks->Last().started.TrySetResult();
    EXPECT_TRUE(kill.IsCompletedSuccessfully());
}

TEST_F(HoboChaserImplTest, ThePropKillKicksBacksOffWhileTooCloseStepsInAndEndsWhenTheSecondStrikeHasFinished) {
    const auto kill = chaser->KillNearPropAsync();
    // 0.5 is within the kick's reach of 2, so the kick comes at once, but it is also within the
    // finishing move's reach of 1. That second fact is what makes the hobo back off later.
    Close(0.5F, false);
    ASSERT_TRUE(RunUntil([&] { return !attacks->attacks.empty(); }, 100));
    attacks->Last().finished.TrySetResult();
    ExpectLogged(AnimatorLogged("AnimationPresenter", "Kill", {{"immediate", "false"}}));
    // The step back comes only after the kill animation has finished. By then the awaiter for the
    // finishing move has been created, and it is what tells whether the hobo still stands too
    // close.
    animations->FinishAll();
    ExpectSequence({AnimatorLogged("AttackGap", "Create", {{"set", "KillRivalSetMoveToKill"}, {"velocity", "false"}}),
                    AnimatorLogged("AnimationPresenter", "Backward")});
    // First the start of the backward step is still unreported, then it is reported but the gap is
    // still 0.5. In neither case may the hobo step in.
    RunFor(50);
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Forward"));
    animations->StartAll();
    RunFor(50);
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Forward"));

    // 1.5 is beyond the finishing move's reach of 1, so the hobo is no longer too close and turns
    // to step forward.
    Close(1.5F, false);
    RunFor(20);
    ExpectLogged(AnimatorLogged("AnimationPresenter", "Forward"));
    animations->StartAll();
    // The forward step has started, yet at 1.5 the second strike is still out of reach, so the
    // kick remains the only attack.
    EXPECT_EQ(attacks->attacks.size(), 1U);
    // Exactly the reach of the finishing move, which is enough for the second strike.
    Close(1.0F, false);
    ASSERT_TRUE(RunUntil([&] { return attacks->attacks.size() == 2; }, 100));
    // Unlike the wall kill, this one lasts until its last strike has finished, so the strike being
    // ordered does not end it.
    EXPECT_FALSE(kill.IsCompleted());
    attacks->Last().finished.TrySetResult();
    EXPECT_TRUE(kill.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Kavu::Testing::Enemies::Hobos
