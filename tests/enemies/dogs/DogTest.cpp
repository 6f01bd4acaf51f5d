/*
 * Covers what a zombie dog does about the items it reaches and how it times its bite and its fail
 * against a running player. The gap intervals are tested on their own, then the tables from item
 * kinds and gameplay modes to handlers and actions. The timing actions run with a real GapAwaiter
 * while the player moves, and the player handler brings a reached dog to life. In these last two
 * groups, attacks, animations and state starts stay pending until the test ends them, so that one
 * wait can be checked before the next begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/IAnimatorRouter.h"
#include "core/factories/by_key/IByKeyFactory.h"
#include "core/utils/logs/KavuException.h"
#include "enemies/dogs/factories/DogFactories.h"
#include "enemies/dogs/reached/DogReached.h"
#include "enemies/dogs/timings/DogRunnerTimingActions.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/positioning/DistanceProvider.h"
#include "gameplay/positioning/RotationProvider.h"
#include "gameplay/positioning/VelocityProvider.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "gameplay/positioning/gaps/GapCalculatorImpl.h"
#include "gameplay/scene/GameplayMode.h"
#include "persons/IPersonPresenter.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Errors.h"
#include "platform/text/Enum.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/support/AnimatorLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/ScriptedAnimationPresenter.h"
#include "tests/support/stubs/PersonStub.h"

namespace Kavu::Testing::Enemies {
namespace {

namespace DI = Platform::DI;
namespace Dogs = Persons::Enemies::Dogs;
namespace ByKey = Brask::Generated::Factories::ByKey;
using Brask::Gameplay::GameplayMode;
using Brask::Gameplay::Items::ItemKind;
using DogState = Brask::Generated::Enums::Animators::States::DogAnimatorState;

// Both intervals leave out their lower end and take in their upper one. For the player -45 misses
// while 45 matches; for anything else 0 misses while 1.1 matches, so an item at the dog's very
// place does not count as ahead. The gap is signed, which is why only the player can be reached
// from behind.
TEST(DogReachTest, ThePlayerIsReachedFromEitherSideWithin45AndAnythingElseJustAheadWithin1Point1) {
    struct Case {
        float gap;
        bool player;
        bool other;
    };
    const Dogs::Reached::DogPlayerGap playerGap;
    const Dogs::Reached::DogOtherGap otherGap;
    for (const auto& each : std::vector<Case>{{.gap = -45.0F, .player = false, .other = false},
                                              {.gap = -44.99F, .player = true, .other = false},
                                              {.gap = 0.0F, .player = true, .other = false},
                                              {.gap = 1.1F, .player = true, .other = true},
                                              {.gap = 1.11F, .player = true, .other = false},
                                              {.gap = 45.0F, .player = true, .other = false},
                                              {.gap = 45.01F, .player = false, .other = false}}) {
        SCOPED_TRACE(each.gap);
        EXPECT_EQ(playerGap.GapToHandle()->IsMatch(each.gap), each.player);
        EXPECT_EQ(otherGap.GapToHandle()->IsMatch(each.gap), each.other);
    }
    // A new interval on every read.
    EXPECT_NE(playerGap.GapToHandle(), playerGap.GapToHandle());
}

// The dog's tables as its scope registers them, with the dog's actions built from the rig's parts.
class DogTablesTest : public EngineFixture {
protected:
    // Only the two factories and DogOtherHandler are registered. A test that asks for a handler or
    // for actions with further dependencies has to register those here before Build.
    void SetUp() override {
        EngineFixture::SetUp();
        DI::ContainerBuilder builder;
        builder.SetOrigin("ZombieDog (DogScope)");
        builder.Register<ByKey::DogItemHandlerFactory>(DI::Lifetime::Singleton).AsInterfaces();
        builder.Register<ByKey::DogTimingActionsFactory>(DI::Lifetime::Singleton).AsInterfaces();
        // The single lifetime matters: the test below demands the very same object for different
        // item kinds, not just equal ones.
        builder.Register<Dogs::Reached::DogOtherHandler>(DI::Lifetime::Singleton).AsSelf();
        container = builder.Build();
    }
    void TearDown() override {
        container->Dispose();
        EngineFixture::TearDown();
    }

    std::shared_ptr<DI::Container> container;
};

TEST_F(DogTablesTest, EveryKindButThePlayerIsAnOtherItemAndTheDogHasNoFightingActions) {
    const auto handlers = container->Resolve<ByKey::IItemHandlerFactory>();
    // The handler for a wall serves as the reference that the eight kinds in the loop are compared
    // with.
    const auto other = handlers->Create(ItemKind::Wall);
    for (const auto kind : {ItemKind::Hobo, ItemKind::Chasm, ItemKind::ElectricFence, ItemKind::BrokenElectricFence,
                            ItemKind::Downhill, ItemKind::CheckPoint, ItemKind::Prop, ItemKind::DeadEnd}) {
        SCOPED_TRACE(Platform::Text::EnumName(kind));
        EXPECT_TRUE(Platform::Engine::SameObject(handlers->Create(kind), other));
    }
    // Thrown at the call: no task exists to observe it.
    EXPECT_THROW((void)other->HandleAsync(nullptr), Platform::Engine::NotImplementedError);
    // The table has no fallback: a kind without an entry is an error and does not end up at the
    // handler for other items.
    EXPECT_THROW((void)handlers->Create(ItemKind::Hydrant), Brask::Core::Utils::Logs::KavuException);

    const auto actions = container->Resolve<ByKey::ITimingActionsFactory>();
    try {
        (void)actions->Create(GameplayMode::Fighting);
        // Reached only when Create returns. Without it, a table that did hold fighting actions
        // would let the test pass in silence.
        ADD_FAILURE() << "a fighting dog";
    } catch (const Brask::Core::Utils::Logs::KavuException& error) {
        // Only the start of the message is compared, so the details that follow it are free to
        // change.
        EXPECT_TRUE(std::string_view(error.what()).starts_with("No implementation for key")) << error.what();
    }
}

// A dog standing at 20 facing the player, who runs at it from 0 at 10 a second, so the gap is 20 - 10 t.
class DogRunnerTimingActionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The place and the facing of the dog. The gap calculator inside gapAwaiter holds these
        // same two objects, so setting them here sets what the bite is measured from.
        distance->SetDistance(20.0F);
        velocity->SetBackwardDirection(true);
        DI::ContainerBuilder builder;
        builder.SetOrigin("ZombieDog (DogScope)");
        RegisterPlayerSlot(builder);
        builder.RegisterInstance<ScriptedAttacks>(attacks).AsInterfaces();
        builder.RegisterInstance<ScriptedAnimationPresenter>(animations).AsInterfaces();
        builder.RegisterInstance<ScriptedStateAwaiter<DogState>>(states)
            .As<Brask::Core::Animations::IAnimatorStateAwaiter<DogState>>();
        // The real awaiter is used and not a fake, so that the distances in the tests come from
        // the player's movement and not from a script.
        builder.RegisterInstance<Brask::Gameplay::Gaps::GapAwaiter>(gapAwaiter).AsInterfaces();
        builder.Register<Dogs::Timings::DogRunnerTimingActions>(DI::Lifetime::Singleton).AsSelf();
        container = builder.Build();
        actions = container->Resolve<Dogs::Timings::DogRunnerTimingActions>();
        // At 10 a second the gap falls to 1.6 after 1.84 seconds, as 20 - 18.4 = 1.6, and to 1.0
        // after 1.9 seconds.
        player->Put(0.0F, 10.0F);
        container->Resolve<Brask::Core::DI::Instances::IInstanceSetter<Persons::Players::IPlayer>>()->Set(player);
    }
    void TearDown() override {
        // One test disposes the container itself and sets the flag, which keeps it from being
        // disposed a second time here.
        if (!disposed) {
            container->Dispose();
        }
        EngineFixture::TearDown();
    }

    // Worked out apart from the calculator that the actions use, so the two can disagree. The 20
    // repeats the distance from SetUp and has to change with it.
    float Gap() const { return 20.0F - player->Distance(); }
    // Counts the attacks started since the test began, finished or not, so the second bite is
    // awaited with 2 and not with 1.
    void RunUntilAttacks(std::size_t count) {
        RunUntil([&] { return attacks->attacks.size() >= count; }, 3000);
    }

    std::shared_ptr<ScriptedAttacks> attacks = std::make_shared<ScriptedAttacks>();
    std::shared_ptr<ScriptedAnimationPresenter> animations = std::make_shared<ScriptedAnimationPresenter>();
    std::shared_ptr<ScriptedStateAwaiter<DogState>> states = std::make_shared<ScriptedStateAwaiter<DogState>>();
    std::shared_ptr<Brask::Gameplay::VelocityProvider> velocity = std::make_shared<Brask::Gameplay::VelocityProvider>();
    std::shared_ptr<Brask::Gameplay::DistanceProvider> distance = std::make_shared<Brask::Gameplay::DistanceProvider>();
    // Built from velocity and distance, so it has to be declared after them; otherwise the
    // calculator would get pointers that are not yet initialised.
    std::shared_ptr<Brask::Gameplay::Gaps::GapAwaiter> gapAwaiter = std::make_shared<Brask::Gameplay::Gaps::GapAwaiter>(
        std::make_shared<Brask::Gameplay::Gaps::GapCalculatorImpl>(velocity, distance));
    std::shared_ptr<MovingPlayer> player = std::make_shared<MovingPlayer>();
    std::shared_ptr<DI::Container> container;
    std::shared_ptr<Dogs::Timings::DogRunnerTimingActions> actions;
    bool disposed = false;
};

TEST_F(DogRunnerTimingActionsTest, ABadTapBitesAt1Point6ThenInTheKillSetAgainAt0Point6AndEndsWhenThatBiteStarts) {
    const auto attack = actions->AttackAsync();
    RunUntilAttacks(1);
    // The gap is looked at as the player moves, so the bite begins at or a little under 1.6. The
    // 0.1 of slack down to 1.5 is a hundredth of a second of running at 10 a second.
    EXPECT_LE(Gap(), 1.6F);
    EXPECT_GE(Gap(), 1.5F);
    ExpectSequence({AnimatorLogged("CanAttack", "Kill")});
    // While the first bite is under way the kill set must not be awaited yet; that wait belongs
    // after the bite has finished.
    ExpectNotLogged(AnimatorLogged("StateAwaiter", "AwaitForStateStart"));

    // The first bite lets the attack go on when it finishes, whereas the second one ends the
    // attack as soon as it starts. The two sources are not interchangeable.
    attacks->Last().finished.TrySetResult();
    ExpectLogged({.channel = "animator",
                  .subject = "StateAwaiter",
                  .verb = "AwaitForStateStart",
                  .fields = {{"state", "KillSet"}}});
    // The bitten player stands 1.5 from the dog, where the kill set's walk finds it.
    player->Put(18.5F, 0.0F);
    // The gap is now 20 - 18.5 = 1.5, already inside the first bite's 1.6, so a second bite that
    // did not wait for the kill set would show up here.
    RunFor(100);
    EXPECT_EQ(attacks->attacks.size(), 1U) << "no second bite before the kill set";
    // With the kill set started only the gap holds the second bite back: the player still stands
    // at 1.5, outside 0.6.
    states->Start(DogState::KillSet);
    RunFor(100);
    EXPECT_EQ(attacks->attacks.size(), 1U) << "no second bite before 0.6";
    // From 18.5 at 1 a second the gap shrinks from 1.5 to 0.6 in 0.9 seconds.
    player->Put(18.5F, 1.0F);
    RunUntilAttacks(2);
    EXPECT_LE(Gap(), 0.6F);
    EXPECT_GE(Gap(), 0.5F);
    EXPECT_FALSE(attack.IsCompleted());
    // The start alone completes the attack; the finish of this second bite is not set at all.
    attacks->Last().started.TrySetResult();
    ASSERT_TRUE(attack.IsCompletedSuccessfully());
    // Both animation tasks in the result are already complete, so whoever awaits them next is not
    // held up.
    EXPECT_TRUE(attack.Result()->PlayerAnimation().IsCompletedSuccessfully());
    EXPECT_TRUE(attack.Result()->EnemyAnimation().IsCompletedSuccessfully());
}

TEST_F(DogRunnerTimingActionsTest, APerfectTapStartsTheFailOnlyWithin1Point0) {
    const auto fail = actions->FailAsync();
    RunUntil([&] { return fail.IsCompleted(); }, 3000);
    ASSERT_TRUE(fail.IsCompletedSuccessfully());
    // The fail has its own, shorter distance: at a gap of 1.6, where a bite would begin, the task
    // must still be waiting.
    EXPECT_LE(Gap(), 1.0F);
    EXPECT_GE(Gap(), 0.9F);
    ExpectLogged(
        {.channel = "animator", .subject = "AnimationPresenter", .verb = "Fail", .fields = {{"immediate", "false"}}});
    // A fail plays its animation only and must not start a bite on the way.
    EXPECT_TRUE(attacks->attacks.empty());
}

TEST_F(DogRunnerTimingActionsTest, TheDogNeverDodgesAndItsBiteEndsWithItsScope) {
    // Thrown by the call itself, so there is no task to look at.
    EXPECT_THROW((void)actions->DodgeAsync(), Platform::Engine::NotImplementedError);

    const auto attack = actions->AttackAsync();
    RunFor(500);
    // The bite is still waiting for its gap at this point, and disposing the container has to
    // cancel that wait.
    container->Dispose();
    disposed = true;
    // Runs on past the time at which the gap would have reached 1.6, so a wait that outlived the
    // container would show up as an attack.
    RunFor(2000);
    EXPECT_TRUE(attack.IsCanceled());
    EXPECT_TRUE(attacks->attacks.empty());
}

// What a reached dog's handler is given, recording what it does to the dog.
class RecordingRouter : public virtual Brask::Core::Animations::IAnimatorRouter<DogState> {
public:
    void SetCurrentState(DogState state) override {
        Record("Router", "SetCurrentState", {{"state", Platform::Text::EnumName(state)}});
    }
};

class ScriptedPresenter : public virtual Persons::IPersonPresenterImpl {
public:
    // The task stays open until the test sets played, which holds the handler at the point where
    // the dog is not yet in play.
    Async::Task<> PlayAsync() override {
        Record("PersonPresenter", "PlayAsync");
        return played.GetTask();
    }
    Async::CompletionSource<> played;
};

class TurningDog : public PersonStub {
public:
    // Answers from the flag whatever item is passed, so the player's real position has no say in
    // whether the dog turns.
    bool IsItBehindMe(const Brask::Gameplay::IHasDistance&) const override { return behind; }
    bool BackwardDirection() const override { return backward; }
    void SetBackwardDirection(bool value) override { backward = value; }

    bool behind = false;
    bool backward = true;
};

class DogPlayerHandlerTest : public EngineFixture {
protected:
    // The dog faces backward when reached; `behind` says whether the player is behind its facing.
    void ExpectReached(bool behind) {
        dog->behind = behind;
        // The facing is kept twice, as the dog's backward flag, which starts out true, and in the
        // rotation. Both begin backward here, and the handler has to keep them in step.
        rotation->SetRotation(true, 180.0F);
        const auto handler = MakeHandler();
        EXPECT_EQ(handler->AnimatorSet(), DogState::RunSet);
        const auto handled = handler->HandleAsync(player);
        ExpectSequence(
            {{.channel = "animator", .subject = "Router", .verb = "SetCurrentState", .fields = {{"state", "RunSet"}}},
             AnimatorLogged("PersonPresenter", "PlayAsync")});
        // Frozen until it is in play: nothing turns and nothing runs.
        ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Run"));
        // Holds for a player behind the dog as well: the turn may not come before the presenter
        // has played.
        EXPECT_TRUE(dog->backward);

        // The turn and the call to Run follow within this call. With the player behind, both the
        // flag and the rotation go from backward to forward; with the player in front, both stay
        // backward.
        presenter->played.TrySetResult();
        EXPECT_EQ(dog->backward, !behind);
        EXPECT_EQ(rotation->Rotation().Backward, !behind);
        ExpectLogged({.channel = "animator",
                      .subject = "AnimationPresenter",
                      .verb = "Run",
                      .fields = {{"immediate", "false"}}});
        // That the run animation has started does not finish the handler. It also waits for the
        // state RunSetRun, which the test starts separately.
        animations->StartAll();
        EXPECT_FALSE(handled.IsCompleted());
        states->Start(DogState::RunSetRun);
        EXPECT_TRUE(handled.IsCompletedSuccessfully());
    }

    // The dog is supplied through a function that captures the fixture, so a handler must not be
    // used after the fixture is gone.
    std::shared_ptr<Dogs::Reached::DogPlayerHandler> MakeHandler() {
        return std::make_shared<Dogs::Reached::DogPlayerHandler>(
            std::make_shared<RecordingRouter>(), DI::Func<Persons::PathItems::IPerson>([this] { return dog; }),
            animations, rotation, presenter, states);
    }

    std::shared_ptr<TurningDog> dog = std::make_shared<TurningDog>();
    std::shared_ptr<ScriptedAnimationPresenter> animations = std::make_shared<ScriptedAnimationPresenter>();
    std::shared_ptr<Brask::Gameplay::RotationProvider> rotation = std::make_shared<Brask::Gameplay::RotationProvider>();
    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    std::shared_ptr<ScriptedStateAwaiter<DogState>> states = std::make_shared<ScriptedStateAwaiter<DogState>>();
    std::shared_ptr<MovingPlayer> player = std::make_shared<MovingPlayer>();
};

TEST_F(DogPlayerHandlerTest, ADogFacingThePlayerComesToLifeAndIsDoneOnceItRuns) {
    ExpectReached(false);
}

TEST_F(DogPlayerHandlerTest, ADogFacingAwayTurnsItsDirectionAndRotationBeforeItRuns) {
    // Only the flag differs from the test above, so the same steps are checked with the turn added
    // between coming into play and running.
    ExpectReached(true);
}

}  // namespace
}  // namespace Kavu::Testing::Enemies
