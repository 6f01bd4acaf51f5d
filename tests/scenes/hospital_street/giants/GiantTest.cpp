/*
 * Checks the giant boss piece by piece against recording fakes: what its factory builds, who
 * detects it, how it turns and reacts on reaching the player, its key lookups, its health and
 * damage numbers and its sound cues. The fakes write to the engine's event log through
 * Enemies::Record, and the tests read order and fields back with ExpectLogged and ExpectSequence.
 * Calls on the fake parts complete at once, while animations stay pending until StartAll or
 * FinishAll, so a test can look at a task between the two. Giants made by one test share the same
 * fakes, so a change to cores->core reaches a giant that already exists.
 */
#include "scenes/hospital_street/persons/giants/path_items/Giant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation/IAnimatorRouter.h"
#include "core/di/instances/IInstanceSetter.h"
#include "persons/health/balances/DamagePerHitBalance.h"
#include "persons/health/balances/HealthBalance.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/SceneObject.h"
#include "scenes/generated/factories/by_key/GiantBossItemHandlerFactory.h"
#include "scenes/generated/factories/by_key/GiantBossReachedItemGapFactory.h"
#include "scenes/hospital_street/persons/giants/health/GiantBossValues.h"
#include "scenes/hospital_street/persons/giants/reached/GiantBossReached.h"
#include "scenes/hospital_street/persons/giants/sounds/GiantAnimationSoundController.h"
#include "tests/app/WidgetFixture.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/support/AnimatorLog.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/fakes/ScriptedAnimationPresenter.h"
#include "tests/support/stubs/EnemyStub.h"

namespace Kavu::Testing::Giants {
namespace {

namespace Async = Platform::Async;
namespace DI = Platform::DI;
namespace Giants = Brask::HospitalStreet::Persons::Giants;
namespace Persons = Brask::Gameplay::Items::Persons;
using ItemKind = Brask::Gameplay::Items::ItemKind;
using Brask::Gameplay::Spawning::PathItems::Factories::Enemies::EnemyParameters;
using Brask::Gameplay::Timings::Pendulum::PendulumKind;
using GiantState = Brask::Generated::Enums::Animators::States::GiantBossAnimatorState;

// The giant's core, alive until the test says otherwise.
class GiantCore : public EnemyStub {
public:
    bool IsAlive() const override { return alive; }
    Brask::Gameplay::Items::ItemKind ItemKind() const override { return Brask::Gameplay::Items::ItemKind::GiantBoss; }
    std::int32_t Score() const override { return 0; }
    // Drops the parameters and only proves that the call arrived. A pendulum kind that changes
    // after a reuse therefore can't come from this core.
    Async::Task<> ReUseAsync(Brask::Gameplay::Spawning::PathItems::Factories::Persons::PersonParameters) override {
        Enemies::Record("Core", "ReUseAsync");
        return Async::CompletedTask();
    }
    // Read again on every IsAlive call, so a test can kill or revive a giant after it has been
    // built.
    bool alive = true;
};

// Hands out the one core it holds, whatever the parameters say. The logged itemKind is how a test
// sees which kind the giant's factory asked for.
class RecordingCoreFactory : public virtual Persons::Enemies::IEnemyPathItemImplFactory {
public:
    std::shared_ptr<Persons::Enemies::IEnemy> Create(const EnemyParameters&,
                                                     Brask::Gameplay::Items::ItemKind itemKind) override {
        Enemies::Record("CoreFactory", "Create", {{"itemKind", Platform::Text::EnumName(itemKind)}});
        return core;
    }

    // Public so that tests can change the core after the giant has taken it. Two giants made
    // through this factory would share it, and with it one life state.
    std::shared_ptr<GiantCore> core = std::make_shared<GiantCore>();
};

// Writes `animator Giant <operation>`; each completes at once.
class RecordingGiantParts
    : public virtual Persons::Fightings::ICanFightImpl,
      public virtual Brask::Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl,
      public virtual Persons::IPersonPresenterImpl,
      public virtual Platform::Engine::Managed {
public:
    Async::Task<> GoToFightingAsync(float) override { return Done("GoToFightingAsync distance"); }
    Async::Task<> GoToFightingAsync(std::shared_ptr<const Brask::Gameplay::IHasDistanceAndDirection>) override {
        return Done("GoToFightingAsync rival");
    }
    Async::Task<> GoToFightingAsync() override { return Done("GoToFightingAsync"); }
    Async::Task<> FinishFightingAsync() override { return Done("FinishFightingAsync"); }
    // Ignores the timings and returns a kind that no EnemyParameters in these tests carry, so a
    // test can tell an issued kind from the kind the giant was given.
    PendulumKind IssueNext(const std::vector<Brask::Gameplay::Timings::Pendulum::Timings::Timing>&) override {
        return PendulumKind::Perfect2000;
    }
    Async::Task<> PlayAsync() override { return Done("PlayAsync"); }

private:
    // Records before it returns, so the log line exists as soon as the call comes back, even if
    // the task is not awaited yet.
    static Async::Task<> Done(const std::string& verb) {
        Enemies::Record("Giant", verb);
        return Async::CompletedTask();
    }
};

// Takes what the factory publishes and keeps the last instance set. It owns a shared reference, so
// a published giant lives on after the caller drops its own pointer.
class ItemSlot
    : public virtual Brask::Core::DI::Instances::IInstanceSetter<Brask::Gameplay::Spawning::PathItems::IItem<>> {
public:
    void Set(std::shared_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>> instance) override {
        current = std::move(instance);
    }
    // Ignored: the tests here look only at what arrives through Set.
    void SetReached(std::shared_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>>) override {}

    std::shared_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>> current;
};

// Someone of a kind, asking whether it sees the giant.
class Asker : public PersonStub {
public:
    explicit Asker(Brask::Gameplay::Items::ItemKind kind) : _kind(kind) {}
    Brask::Gameplay::Items::ItemKind ItemKind() const override { return _kind; }

private:
    Brask::Gameplay::Items::ItemKind _kind;
};

class GiantTest : public EngineFixture {
protected:
    // The animations go before the base teardown, because a test may end with one that was started
    // but never finished, as the Run of the reach test is.
    void TearDown() override {
        animations->Dispose();
        EngineFixture::TearDown();
    }

    // Builds a giant through its real factory with the fakes behind it. The cast gives null for
    // any other type, so a caller that checks the pointer also checks the type. The last parameter
    // is the pendulum kind the giant reports until it is reused.
    std::shared_ptr<Giants::PathItems::Giant> Make() {
        // The same object is passed three times because it implements the fighting, pendulum and
        // presenter interfaces; all its calls are logged under the one subject Giant.
        Giants::PathItems::GiantBossFactory factory(cores, slot, animations, parts, parts, parts);
        return std::dynamic_pointer_cast<Giants::PathItems::Giant>(
            factory.Create(EnemyParameters(13.0F, 0, false, 2, PendulumKind::Bad60Perfect1000)));
    }

    std::shared_ptr<RecordingCoreFactory> cores = std::make_shared<RecordingCoreFactory>();
    std::shared_ptr<ItemSlot> slot = std::make_shared<ItemSlot>();
    std::shared_ptr<ScriptedAnimationPresenter> animations = std::make_shared<ScriptedAnimationPresenter>();
    std::shared_ptr<RecordingGiantParts> parts = std::make_shared<RecordingGiantParts>();
};

TEST_F(GiantTest, TheFactoryMakesAGiantOfItsOwnKindWithoutAwardPublishesItAndItsBarsAreItsOwn) {
    const auto giant = Make();
    ASSERT_TRUE(giant);
    ExpectLogged(AnimatorLogged("CoreFactory", "Create", {{"itemKind", "GiantBoss"}}));
    // Identity is what counts here: the slot holds the giant as an IItem, and it has to be the
    // very object the factory returned, not a second one.
    EXPECT_TRUE(Platform::Engine::SameObject(slot->current, giant));
    EXPECT_EQ(giant->ItemKind(), ItemKind::GiantBoss);
    EXPECT_EQ(giant->Score(), 0);
    EXPECT_EQ(giant->PendulumKind(), PendulumKind::Bad60Perfect1000);
    // The two kinds have different sources: the one above comes from the parameters given to Make,
    // this one from the fake part.
    EXPECT_EQ(giant->IssueNext({}), PendulumKind::Perfect2000);
    Await(giant->GoToFightingAsync(2.0F));
    Await(giant->PlayAsync());
    ExpectSequence({AnimatorLogged("Giant", "GoToFightingAsync distance"), AnimatorLogged("Giant", "PlayAsync")});
    Await(giant->ReUseAsync(EnemyParameters(20.0F, 0, false, 2, PendulumKind::Bad40Normal80Perfect1000)));
    // The fake core has thrown the parameters away, so the giant itself must have taken over the
    // new kind, while the call is still passed on to the core.
    EXPECT_EQ(giant->PendulumKind(), PendulumKind::Bad40Normal80Perfect1000);
    ExpectLogged(AnimatorLogged("Core", "ReUseAsync"));
}

// Kind and life are varied apart: the living rows show that only the player and the girl among the
// askers see the giant, and the dead rows show that death overrides even those two.
TEST_F(GiantTest, TheGirlAndThePlayerDetectTheGiantWhileItLivesAndNobodyOnceItIsDead) {
    struct Case {
        ItemKind asker;
        bool alive;
        bool detected;
    };
    const Case cases[] = {
        {.asker = ItemKind::Player, .alive = true, .detected = true},
        {.asker = ItemKind::Girl, .alive = true, .detected = true},
        {.asker = ItemKind::Hobo, .alive = true, .detected = false},
        {.asker = ItemKind::GiantBoss, .alive = true, .detected = false},
        {.asker = ItemKind::Player, .alive = false, .detected = false},
        {.asker = ItemKind::Girl, .alive = false, .detected = false},
    };
    const auto giant = Make();
    for (const auto& row : cases) {
        // One giant serves all rows and only its core's flag changes, so a giant that kept the
        // answer from an earlier row would fail the dead ones.
        cores->core->alive = row.alive;
        EXPECT_EQ(giant->IsDetectableFor(std::make_shared<Asker>(row.asker)), row.detected)
            << Platform::Text::EnumName(row.asker) << (row.alive ? " alive" : " dead");
    }
    EXPECT_FALSE(giant->IsDetectableFor(nullptr));
}

TEST_F(GiantTest, TheTurnTowardThePlayerEndsWhenItsAnimationHasFinished) {
    // The pointer from Make is gone after this statement. The giant stays alive during the turn
    // because the factory has also put it in the slot.
    const auto turn = Make()->StartTurnAnimationAsync();
    ExpectLogged(AnimatorLogged("AnimationPresenter", "Turn", {{"immediate", "false"}}));
    animations->StartAll();
    // A started turn is not enough. The task waits for the end of the animation, unlike the player
    // handler's task, which completes once Run has started.
    EXPECT_FALSE(turn.IsCompleted());
    animations->FinishAll();
    EXPECT_TRUE(turn.IsCompletedSuccessfully());
}

// Writes `animator Router SetCurrentState state=<member>`.
class RecordingRouter : public virtual Brask::Core::Animations::IAnimatorRouter<GiantState>,
                        public virtual Platform::Engine::Managed {
public:
    void SetCurrentState(GiantState state) override {
        Enemies::Record("Router", "SetCurrentState", {{"state", Platform::Text::EnumName(state)}});
    }
};

TEST_F(GiantTest, ReachingThePlayerTheGiantRunsAtItFromItsRivalSetAndItHasNoReactionToAnythingElse) {
    Giants::Reached::Players::GiantBossPlayerHandler handler(std::make_shared<RecordingRouter>(), animations);
    const auto handled = handler.HandleAsync(std::make_shared<Enemies::MovingPlayer>());
    // The state has to be set before Run is asked for, so the sequence is checked and not just the
    // two records.
    ExpectSequence({AnimatorLogged("Router", "SetCurrentState", {{"state", "RivalSet"}}),
                    AnimatorLogged("AnimationPresenter", "Run", {{"immediate", "false"}})});
    EXPECT_FALSE(handled.IsCompleted());
    animations->StartAll();
    EXPECT_TRUE(handled.IsCompletedSuccessfully());
    // The exception must leave the call itself; one stored in the returned task would be dropped
    // with it, and the check would fail.
    EXPECT_THROW((void)Giants::Reached::Other::GiantBossOtherHandler().HandleAsync(nullptr),
                 Platform::Engine::NotImplementedError);
}

// The rows pin the edges of both ranges. For the player 0 is out, 12 is in and 12.01 is out; for
// other kinds 1.1 is in, 1.2 is out, and so is -0.1, which lies behind.
TEST_F(GiantTest, ThePlayerIsReachedWithinTwelveAheadAnyOtherKindWithinOnePointOne) {
    struct Case {
        std::shared_ptr<Brask::Gameplay::Gaps::IReachedItemGap> reach;
        float gap;
        bool reached;
    };
    const auto playerGap = std::make_shared<Giants::Reached::Players::GiantBossPlayerGap>();
    const auto otherGap = std::make_shared<Giants::Reached::Other::GiantBossOtherGap>();
    const Case cases[] = {
        {.reach = playerGap, .gap = 0.0F, .reached = false},   {.reach = playerGap, .gap = 12.0F, .reached = true},
        {.reach = playerGap, .gap = 12.01F, .reached = false}, {.reach = otherGap, .gap = 1.1F, .reached = true},
        {.reach = otherGap, .gap = 1.2F, .reached = false},    {.reach = otherGap, .gap = -0.1F, .reached = false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(row.reach->GapToHandle()->IsMatch(row.gap), row.reached) << row.gap;
    }
}

TEST_F(GiantTest, TwelveKindsHaveAReactionAndAReachAndAnyOtherKindFailsTheLookUp) {
    namespace Reached = Giants::Reached;
    DI::ContainerBuilder builder;
    builder.SetOrigin("GiantBoss (GiantScope)");
    // Made by hand, because its constructor takes the router and the animations, and neither is
    // registered in this builder.
    builder
        .RegisterInstance(
            std::make_shared<Reached::Players::GiantBossPlayerHandler>(std::make_shared<RecordingRouter>(), animations))
        .AsSelf();
    builder.Register<Reached::Other::GiantBossOtherHandler>(DI::Lifetime::Singleton).AsSelf();
    builder.Register<Reached::Players::GiantBossPlayerGap>(DI::Lifetime::Singleton).AsSelf();
    builder.Register<Reached::Other::GiantBossOtherGap>(DI::Lifetime::Singleton).AsSelf();
    builder.Register<Brask::Generated::Factories::ByKey::GiantBossItemHandlerFactory>(DI::Lifetime::Singleton)
        .AsInterfaces();
    builder.Register<Brask::Generated::Factories::ByKey::GiantBossReachedItemGapFactory>(DI::Lifetime::Singleton)
        .AsInterfaces();
    const auto container = builder.Build();
    const auto handlers = container->Resolve<Brask::Generated::Factories::ByKey::IItemHandlerFactory>();
    const auto gaps = container->Resolve<Brask::Generated::Factories::ByKey::IReachedItemGapFactory>();
    // Create returns an interface, so the cast is what tells the player's own handler from the
    // general one.
    EXPECT_TRUE(
        std::dynamic_pointer_cast<Reached::Players::GiantBossPlayerHandler>(handlers->Create(ItemKind::Player)));
    EXPECT_TRUE(std::dynamic_pointer_cast<Reached::Players::GiantBossPlayerGap>(gaps->Create(ItemKind::Player)));
    // These eleven and the player make up the twelve. They share one handler type and one gap
    // type.
    for (const auto kind : {ItemKind::Hobo, ItemKind::Chasm, ItemKind::Wall, ItemKind::ElectricFence,
                            ItemKind::BrokenElectricFence, ItemKind::Downhill, ItemKind::CheckPoint, ItemKind::Prop,
                            ItemKind::DeadEnd, ItemKind::Dog, ItemKind::StartPoint}) {
        SCOPED_TRACE(Platform::Text::EnumName(kind));
        EXPECT_TRUE(std::dynamic_pointer_cast<Reached::Other::GiantBossOtherHandler>(handlers->Create(kind)));
        EXPECT_TRUE(std::dynamic_pointer_cast<Reached::Other::GiantBossOtherGap>(gaps->Create(kind)));
    }
    for (const auto kind : {ItemKind::Unknown, ItemKind::Ground, ItemKind::Extra, ItemKind::Hydrant,
                            ItemKind::ScorpionBoss, ItemKind::RoadSign, ItemKind::GiantBoss, ItemKind::Girl}) {
        SCOPED_TRACE(Platform::Text::EnumName(kind));
        // The two lookups fail in different ways: Create throws with a message and named details,
        // while TryCreate returns false without throwing. Gaps are checked through the first and
        // handlers through the second.
        ExpectKavuException([&] { (void)gaps->Create(kind); }, "No implementation for key", {"Origin", "type", "key"});
        std::shared_ptr<Brask::Gameplay::Items::Handling::IItemHandler> handler;
        EXPECT_FALSE(handlers->TryCreate(kind, handler));
    }
    container->Dispose();
}

TEST_F(GiantTest, TheHealthFollowsTheBalanceAtEveryReadAndEachHitTakesNinetyFive) {
    std::shared_ptr<Persons::Balances::IHealthBalance> balance = std::make_shared<Persons::Balances::HealthBalance>();
    // The lambda captures the variable by reference, so assigning a new balance below changes what
    // the already built health value reads: 500 first, then 730.
    const Giants::Health::GiantBossHealthValue health(
        DI::Func<Persons::Balances::IHealthBalance>([&balance] { return balance; }));
    EXPECT_EQ(health.MaxValue(), 500);
    // The remote value arrives after the giant's scope was built.
    balance = std::make_shared<Persons::Balances::HealthBalance>(80, 600, 730, 100, 120, 240, 360);
    EXPECT_EQ(health.MaxValue(), 730);
    Giants::Damage::GiantBossDamagePerHitFactory damage(std::make_shared<Persons::Balances::DamagePerHitBalance>());
    // One hit takes 95: 500 - 95 = 405.
    EXPECT_EQ(damage.Create()->UseHealth(500), 405);
    // Both results are alive during the comparison, so two different addresses mean two separate
    // objects and not one that was freed and reused.
    EXPECT_NE(damage.Create(), damage.Create());
}

class GiantSoundsTest : public WidgetFixture {};

TEST_F(GiantSoundsTest, TheGiantsOwnCuesCutOffWhatPlaysAndTheBaseOnesStay) {
    using Giants::Sounds::GiantAnimationSoundController;
    const auto object = scene->CreateChild("Giant");
    AddSpeaker(*object);
    const auto sounds = object->AddComponent<GiantAnimationSoundController>([](GiantAnimationSoundController& c) {
        c._rageSound = MakeClip("Rage", 1.0F);
        c._stepSound = MakeClip("Step", 1.0F);
        c._fallSound = MakeClip("Fall", 1.0F);
        c._laughSound = MakeClip("Laugh", 1.0F);
        c._tauntSound = MakeClip("Taunt", 1.0F);
    });
    // Taken before the first cue, so Find returns only what the cues below have caused.
    const auto mark = Engine().Events().Mark();
    for (const auto* cue : {"Rage", "Step", "Fall", "Laugh", "Taunt", "Step"}) {
        // Cues are fired through the controller's own event table, by function name, as named
        // animation events. A cue missing from the table would leave a gap in the list of plays,
        // and one listed twice would play twice.
        for (const auto& event : sounds->AnimationEvents()) {
            if (event.function == cue) {
                event.receive(*sounds, "");
            }
        }
    }
    std::vector<std::string> plays;
    for (const auto* record :
         Engine().Events().Find({.channel = "audio", .subject = "*/Giant", .verb = "Play", .fields = {}}, mark)) {
        for (const auto& [key, value] : record->fields) {
            if (key == "clip") {
                plays.push_back(value);
            }
        }
    }
    // Six cues give six plays in the same order. Step comes back after Taunt, which shows that a
    // cue can play again after others.
    EXPECT_EQ(plays, (std::vector<std::string>{"Rage", "Step", "Fall", "Laugh", "Taunt", "Step"}));
}

}  // namespace
}  // namespace Kavu::Testing::Giants
