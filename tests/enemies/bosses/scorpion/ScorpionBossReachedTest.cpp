/*
 * Checks how the scorpion boss reacts to the path items it reaches: the player, a hydrant and the
 * remaining kinds. Handlers are built straight from recording fakes, so a reaction appears as an
 * ordered run of log entries, and a test moves it on by completing the fakes' pending tasks or by
 * running virtual time. The gap classes are checked as plain intervals of distance. The second
 * fixture resolves handlers and gaps by item kind through a real container. Sound counts are taken
 * over the whole log of a test, so the expected number grows as a reaction goes on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/factories/by_key/ByKeyFactory.h"
#include "enemies/bosses/scorpion/path_items/TopOfBuildingPositioner.h"
#include "enemies/bosses/scorpion/reached/hydrants/ScorpionBossHydrantGap.h"
#include "enemies/bosses/scorpion/reached/hydrants/ScorpionBossHydrantHandler.h"
#include "enemies/bosses/scorpion/reached/other/ScorpionBossOther.h"
#include "enemies/bosses/scorpion/reached/players/ScorpionBossPlayerGap.h"
#include "enemies/bosses/scorpion/reached/players/ScorpionBossPlayerHandler.h"
#include "enemies/generated/factories/by_key/ScorpionBossItemHandlerFactory.h"
#include "enemies/generated/factories/by_key/ScorpionBossReachedItemGapFactory.h"
#include "gameplay/scene/audio/AtmosphereSoundKind.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/enemies/bosses/scorpion/ScorpionRig.h"
#include "tests/support/AnimatorLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/fakes/RecordingKinematics.h"
#include "tests/support/fakes/RecordingPlayerServices.h"
#include "tests/support/fakes/RecordingSounds.h"
#include "tests/support/fakes/ScriptedAnimationPresenter.h"
#include "tests/support/stubs/EnemyStub.h"

namespace Kavu::Testing::Scorpion {
namespace {

namespace DI = Platform::DI;
namespace Reached = Boss::Reached;
using Brask::Gameplay::Audio::AtmosphereSoundKind;
using Brask::Gameplay::Items::ItemKind;

// Matches one-shot plays only: a looping start of the same sound carries another loop value and is
// left out of the counts below.
Platform::Engine::LogQuery Sound(AtmosphereSoundKind kind) {
    return AnimatorLogged("AudioController", "PlayAsync",
                          {{"kind", Platform::Text::EnumName(kind)}, {"loop", "false"}});
}

// The boss's own reactions, each with recording parts; the reached player is the enemy rig's.
class ScorpionBossReachedTest : public EngineFixture {
protected:
    // Each call makes a new handler around the same fixture parts, so a test can steer and inspect
    // it through the fields below. The real roof positioner gets null for all four of its parts,
    // so these tests work only while the reaction asks it for nothing that needs them.
    std::shared_ptr<Reached::Players::ScorpionBossPlayerHandler> PlayerHandler() {
        return std::make_shared<Reached::Players::ScorpionBossPlayerHandler>(
            presenter, animations, jump, follower,
            std::make_shared<Boss::PathItems::TopOfBuildingPositioner>(nullptr, nullptr, nullptr, nullptr), attack,
            person, atmosphere, scope.Token());
    }

    std::shared_ptr<RecordingScorpionPresenter> presenter = std::make_shared<RecordingScorpionPresenter>();
    std::shared_ptr<ScriptedAnimationPresenter> animations = std::make_shared<ScriptedAnimationPresenter>();
    std::shared_ptr<RecordingJumpProvider> jump = std::make_shared<RecordingJumpProvider>();
    std::shared_ptr<PlayerAnimation::RecordingGroundLevelFollower> follower =
        std::make_shared<PlayerAnimation::RecordingGroundLevelFollower>();
    std::shared_ptr<RecordingAttackPresenter> attack = std::make_shared<RecordingAttackPresenter>();
    std::shared_ptr<RecordingPersonPresenter> person = std::make_shared<RecordingPersonPresenter>();
    std::shared_ptr<RecordingAudioController<AtmosphereSoundKind>> atmosphere =
        std::make_shared<RecordingAudioController<AtmosphereSoundKind>>();
    std::shared_ptr<Enemies::MovingPlayer> player = std::make_shared<Enemies::MovingPlayer>();
    // Its token goes into each player handler, so cancelling it plays the part of the boss's scope
    // ending in mid-reaction.
    Async::CancellationSource scope;
};

TEST_F(ScorpionBossReachedTest, OnTheRoofTheBossRoarsStrikesJumpsDownLandsShiningAndRagesAgainAfterItsFlinch) {
    const auto handled = PlayerHandler()->HandleAsync(player);
    // The person presenter's fake finishes on the next frame, so the reaction needs this frame to
    // get past coming into play.
    RunFrames(1);
    // The fakes' tasks are completed in the order in which the reaction goes through them, first
    // the strike and then the landing. What waits on them continues inside TrySetResult, so the
    // whole sequence can be checked below without another frame. For the same reason the landing
    // time is read before the jump is completed.
    attack->attack->finished.TrySetResult();
    const auto landingUs = Engine().NowUs();
    jump->landed.TrySetResult();
    ExpectSequence(
        {AnimatorLogged("Person", "PlayAsync"), Sound(AtmosphereSoundKind::ScorpionRageLong),
         AnimatorLogged("AttackPresenter", "Attack", {{"immediate", "true"}}),
         AnimatorLogged("Jump", "JumpAsync", {{"distance", "2.2"}, {"velocity", "10"}, {"subLevel", "Zero"}}),
         AnimatorLogged("Scorpion", "ShowElectricSurface", {{"enabled", "true"}}),
         AnimatorLogged("GroundLevelFollower", "SetEnabled", {{"enabled", "true"}}),
         AnimatorLogged("AudioController", "Stop"), Sound(AtmosphereSoundKind::ScorpionLand),
         AnimatorLogged("AnimationPresenter", "HitReact", {{"immediate", "true"}, {"hitPlace", "Undefined"}})});
    // The flinch animation is still pending here, so the second rage must not have sounded yet.
    EXPECT_EQ(Engine().Events().Find(Sound(AtmosphereSoundKind::ScorpionRageLong)).size(), 1U);

    // Half a second passes with the flinch still open. Ending it brings the second rage at once,
    // yet the reaction stays incomplete, because the shine runs on its own wait.
    RunFor(500);
    animations->FinishAll();
    EXPECT_EQ(Engine().Events().Find(Sound(AtmosphereSoundKind::ScorpionRageLong)).size(), 2U);
    EXPECT_FALSE(handled.IsCompleted());

    RunUntil([&] { return handled.IsCompleted(); });
    Await(handled);
    const auto off = Engine().Events().Find(AnimatorLogged("Scorpion", "ShowElectricSurface", {{"enabled", "false"}}));
    ASSERT_EQ(off.size(), 1U);
    // Virtual time in microseconds since the landing: the shine lasts at least 3 s, and the 20 ms
    // above that leave room for ending on a frame. The 500 ms flinch lies inside those 3 s; if the
    // shine began only after the flinch, the difference would be about 3.5 s and the upper bound
    // would fail.
    EXPECT_GE(off[0]->timeUs - landingUs, 3'000'000);
    EXPECT_LT(off[0]->timeUs - landingUs, 3'020'000);
}

TEST_F(ScorpionBossReachedTest, OnTheGroundTheBossOnlyComesIntoPlay) {
    // The strike and the landing are never completed in this test, so the reaction can only finish
    // after one frame if it waits for neither of them.
    presenter->onTopOfBuilding = false;
    const auto handled = PlayerHandler()->HandleAsync(player);
    RunFrames(1);
    Await(handled);
    ExpectLogged(AnimatorLogged("Person", "PlayAsync"));
    ExpectNotLogged(AnimatorLogged("AttackPresenter", "Attack"));
    ExpectNotLogged(AnimatorLogged("Jump", "JumpAsync"));
    // No kind is given, so this rules out every sound and not just the rage.
    ExpectNotLogged(AnimatorLogged("AudioController", "PlayAsync"));
}

TEST_F(ScorpionBossReachedTest, AReachedItemThatIsNotThePlayerFailsTheReactionOnceTheBossIsInPlay) {
    // EnemyStub is a path item but not a player. The call itself does not throw: the type is
    // checked after the one-frame wait for coming into play, so the error arrives through the
    // task.
    const auto handled = PlayerHandler()->HandleAsync(std::make_shared<EnemyStub>());
    EXPECT_FALSE(handled.IsCompleted());
    RunFrames(1);
    ASSERT_TRUE(handled.IsCompleted());
    // Reading the result rethrows the error stored in the task. Its data names both types without
    // their namespaces.
    const auto data =
        ExpectKavuException([&] { (void)handled.Result(); }, "Invalid path item type", {"expectedType", "actualType"});
    EXPECT_EQ(DataValue(data, "expectedType"), "IPlayer");
    EXPECT_EQ(DataValue(data, "actualType"), "EnemyStub");
    ExpectNotLogged(AnimatorLogged("AttackPresenter", "Attack"));
}

TEST_F(ScorpionBossReachedTest, AnEndedScopeStopsTheShineWaitAndTheRageAfterTheFlinch) {
    const auto handled = PlayerHandler()->HandleAsync(player);
    RunFrames(1);
    attack->attack->finished.TrySetResult();
    jump->landed.TrySetResult();
    // Cancelled after the landing, while the flinch and the shine are both still pending. The
    // flinch is ended afterwards to show that it no longer leads to a second rage.
    scope.Cancel();
    animations->FinishAll();
    // 3100 ms is past the 3 s shine, so a wait that ignored the token would have logged the
    // switching off by now.
    RunFor(3100);
    // The reaction ends as cancelled rather than as completed, and the surface gets no
    // switching-off call on that path.
    EXPECT_TRUE(handled.IsCanceled());
    EXPECT_EQ(Engine().Events().Find(Sound(AtmosphereSoundKind::ScorpionRageLong)).size(), 1U);
    ExpectNotLogged(AnimatorLogged("Scorpion", "ShowElectricSurface", {{"enabled", "false"}}));
}

TEST_F(ScorpionBossReachedTest, AtTheHydrantTheBossFlinchesWhileItsChargeGoesOffAndRagesOnceItIsOff) {
    const auto handler =
        std::make_shared<Reached::Hydrants::ScorpionBossHydrantHandler>(animations, presenter, atmosphere);
    // The hydrant reaction runs through without looking at the reached item, so null will do. It
    // also starts within the call, with no frame needed before the flinch.
    const auto handled = handler->HandleAsync(nullptr);
    ExpectSequence(
        {AnimatorLogged("AnimationPresenter", "HitReact", {{"immediate", "true"}, {"hitPlace", "Undefined"}}),
         AnimatorLogged("Scorpion", "TurnOffElectricAsync")});
    // The flinch alone completes the handler's task. The charge is still going off at this point,
    // so whoever awaits the handler is not held up by it, and the rage has not sounded.
    animations->FinishAll();
    EXPECT_TRUE(handled.IsCompletedSuccessfully());
    ExpectNotLogged(AnimatorLogged("AudioController", "PlayAsync"));

    // The rage hangs on this second task and follows it at once, although the handler's own task
    // has already ended.
    presenter->turnOff.TrySetResult();
    ExpectLogged(Sound(AtmosphereSoundKind::ScorpionRageLong));
}

TEST_F(ScorpionBossReachedTest, TheReachIntervalsAreThePlayerWithinNineAheadAHydrantAtHalfAUnitEvenPassedTheRest) {
    struct Case {
        std::shared_ptr<Brask::Gameplay::Gaps::IReachedItemGap> reach;
        float gap;
        bool reached;
    };
    const auto playerGap = std::make_shared<Reached::Players::ScorpionBossPlayerGap>();
    const auto hydrantGap = std::make_shared<Reached::Hydrants::ScorpionBossHydrantGap>();
    const auto otherGap = std::make_shared<Reached::Other::ScorpionBossOtherGap>();
    // The rows sit on both sides of each bound. The player's interval leaves out 0, takes 9 and
    // refuses 9.01. The hydrant's takes 0.5, refuses 0.51 and has no lower bound near zero, since
    // -3 still matches. The interval for the rest takes 1.1 but refuses 1.2 and -0.1.
    const Case cases[] = {
        {.reach = playerGap, .gap = 0.0F, .reached = false},   {.reach = playerGap, .gap = 9.0F, .reached = true},
        {.reach = playerGap, .gap = 9.01F, .reached = false},  {.reach = hydrantGap, .gap = 0.5F, .reached = true},
        {.reach = hydrantGap, .gap = 0.51F, .reached = false}, {.reach = hydrantGap, .gap = -3.0F, .reached = true},
        {.reach = otherGap, .gap = 1.1F, .reached = true},     {.reach = otherGap, .gap = 1.2F, .reached = false},
        {.reach = otherGap, .gap = -0.1F, .reached = false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(row.reach->GapToHandle()->IsMatch(row.gap), row.reached) << row.gap;
    }
    // Two calls must give two different objects, so callers never share an interval. Both results
    // live until the end of the comparison, so one cannot reuse the other's address.
    EXPECT_NE(playerGap->GapToHandle().get(), playerGap->GapToHandle().get());
}

// The two tables resolve through a container that holds what the tables name.
class ScorpionBossTablesTest : public ScorpionBossReachedTest {
protected:
    // The player and hydrant handlers are registered as ready instances because they need the
    // fixture's fakes; the container makes the rest itself. The two tables are registered by
    // interface, which is how the test resolves them.
    void SetUp() override {
        ScorpionBossReachedTest::SetUp();
        DI::ContainerBuilder builder;
        builder.SetOrigin("ScorpionBoss (ScorpionBossScope)");
        builder.RegisterInstance<Reached::Players::ScorpionBossPlayerHandler>(PlayerHandler()).AsSelf();
        builder
            .RegisterInstance<Reached::Hydrants::ScorpionBossHydrantHandler>(
                std::make_shared<Reached::Hydrants::ScorpionBossHydrantHandler>(animations, presenter, atmosphere))
            .AsSelf();
        builder.Register<Reached::Other::ScorpionBossOtherHandler>(DI::Lifetime::Singleton).AsSelf();
        builder.Register<Reached::Players::ScorpionBossPlayerGap>(DI::Lifetime::Singleton).AsSelf();
        builder.Register<Reached::Hydrants::ScorpionBossHydrantGap>(DI::Lifetime::Singleton).AsSelf();
        builder.Register<Reached::Other::ScorpionBossOtherGap>(DI::Lifetime::Singleton).AsSelf();
        builder.Register<Brask::Generated::Factories::ByKey::ScorpionBossItemHandlerFactory>(DI::Lifetime::Singleton)
            .AsInterfaces();
        builder.Register<Brask::Generated::Factories::ByKey::ScorpionBossReachedItemGapFactory>(DI::Lifetime::Singleton)
            .AsInterfaces();
        container = builder.Build();
    }
    void TearDown() override {
        // Disposed before the base fixture is torn down, the reverse of the order in SetUp.
        container->Dispose();
        ScorpionBossReachedTest::TearDown();
    }

    std::shared_ptr<DI::Container> container;
};

TEST_F(ScorpionBossTablesTest, ElevenKindsHaveAReactionAndAReachAndAnyOtherKindFailsTheLookUp) {
    const auto handlers = container->Resolve<Brask::Generated::Factories::ByKey::IItemHandlerFactory>();
    const auto gaps = container->Resolve<Brask::Generated::Factories::ByKey::IReachedItemGapFactory>();
    EXPECT_TRUE(
        std::dynamic_pointer_cast<Reached::Players::ScorpionBossPlayerHandler>(handlers->Create(ItemKind::Player)));
    EXPECT_TRUE(std::dynamic_pointer_cast<Reached::Players::ScorpionBossPlayerGap>(gaps->Create(ItemKind::Player)));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<Reached::Hydrants::ScorpionBossHydrantHandler>(handlers->Create(ItemKind::Hydrant)));
    EXPECT_TRUE(std::dynamic_pointer_cast<Reached::Hydrants::ScorpionBossHydrantGap>(gaps->Create(ItemKind::Hydrant)));
    // These nine kinds share one handler and one gap, and together with the player and the hydrant
    // they make the eleven in the test's name.
    for (const auto kind :
         {ItemKind::Hobo, ItemKind::Chasm, ItemKind::Wall, ItemKind::ElectricFence, ItemKind::BrokenElectricFence,
          ItemKind::Downhill, ItemKind::CheckPoint, ItemKind::Prop, ItemKind::DeadEnd}) {
        const auto handler = handlers->Create(kind);
        EXPECT_TRUE(std::dynamic_pointer_cast<Reached::Other::ScorpionBossOtherGap>(gaps->Create(kind)));
        ASSERT_TRUE(std::dynamic_pointer_cast<Reached::Other::ScorpionBossOtherHandler>(handler));
        // Being in the table does not mean that there is a reaction: the shared handler throws
        // from the call itself, before any task is returned.
        EXPECT_THROW((void)handler->HandleAsync(nullptr), Platform::Engine::NotImplementedError);
    }
    // Four samples from outside the eleven. Create fails with an error that carries the key, while
    // TryCreate reports the same lack by returning false.
    for (const auto kind : {ItemKind::RoadSign, ItemKind::StartPoint, ItemKind::Dog, ItemKind::GiantBoss}) {
        ExpectKavuException([&] { (void)gaps->Create(kind); }, "No implementation for key", {"Origin", "type", "key"});
        std::shared_ptr<Brask::Gameplay::Items::Handling::IItemHandler> handler;
        EXPECT_FALSE(handlers->TryCreate(kind, handler));
    }
}

}  // namespace
}  // namespace Kavu::Testing::Scorpion
