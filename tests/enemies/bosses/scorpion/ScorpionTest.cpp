/*
 * Tests the scorpion boss as its factory builds it: where it stands, which animator variant it
 * fights with, when its loop starts, when it can be destroyed and how it is placed for the chase
 * and the fight. The factory and the chaser part are real, while the parts they are given are
 * mostly fakes that log their calls and, where a step takes time, leave its end to the test. One
 * fixture holds one set of fakes, which each boss it makes shares. Tests that repeat a step
 * therefore count log entries from a saved position instead of from the start.
 */
#include "enemies/bosses/scorpion/path_items/Scorpion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/di/instances/IInstanceSetter.h"
#include "enemies/bosses/scorpion/chasers/ScorpionBossChaserImpl.h"
#include "enemies/bosses/scorpion/path_items/ScorpionBossFactory.h"
#include "gameplay/items/handling/NoAward.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/enemies/bosses/scorpion/ScorpionRig.h"
#include "tests/support/AnimatorLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/stubs/EnemyStub.h"

namespace Kavu::Testing::Scorpion {
namespace {

using Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies::ScorpionBossPosition;
using Override = Brask::Generated::Animators::Clips::ScorpionBossAnimatorOverride;
using Parameters = Boss::PathItems::Scorpion::Parameters;

// The boss's core: its loop's next pass records `animator Core AwaitNextItemPassedAsync` and waits for the test.
class RecordingCore : public EnemyStub {
public:
    Async::Task<std::shared_ptr<Brask::Application::Scores::IAward>> AwaitNextItemPassedAsync() override {
        Write("Core", "AwaitNextItemPassedAsync");
        return passed.GetTask();
    }

    // Completing this with an award ends the pass, which lets a test follow the award out through
    // the boss.
    Async::CompletionSource<std::shared_ptr<Brask::Application::Scores::IAward>> passed;
};

// Hands out the same core for each request, so a test can reach it through the fixture without
// asking the boss. The parameters are ignored; only the kind that the boss's factory asks for is
// logged.
class RecordingCoreFactory : public virtual Brask::Gameplay::Items::Persons::Enemies::IEnemyPathItemImplFactory {
public:
    std::shared_ptr<Brask::Gameplay::Items::Persons::Enemies::IEnemy> Create(
        const Brask::Gameplay::Spawning::PathItems::Factories::Enemies::EnemyParameters&,
        Brask::Gameplay::Items::ItemKind itemKind) override {
        Write("CoreFactory", "Create", {{"itemKind", Platform::Text::EnumName(itemKind)}});
        return core;
    }

    std::shared_ptr<RecordingCore> core = std::make_shared<RecordingCore>();
};

// Only the placing is logged. The jump values are fixed numbers that satisfy the interface, as no
// test here makes the boss jump.
class RecordingRoof : public virtual Boss::PathItems::ITopOfBuildingPositioner {
public:
    float JumpVelocity() const override { return 10.0F; }
    float JumpDistance() const override { return 2.2F; }
    void Position(ScorpionBossPosition position) override {
        Write("Roof", "Position", {{"position", Platform::Text::EnumName(position)}});
    }
};

// Logs which variant was asked for and swaps nothing, so the choice can be read from the log
// alone.
class RecordingVariants : public virtual Brask::Core::Animations::Overrides::IAnimatorControllerProvider<Override>,
                          public virtual Platform::Engine::Managed {
public:
    void SetAnimatorController(Override variant) override {
        Write("Variants", "SetAnimatorController", {{"variant", Platform::Text::EnumName(variant)}});
    }
};

// Each overload logs its own verb, so a test can tell that the boss passed on the rival and not a
// bare distance. The tasks are already complete, so going into a fight takes no frames here.
class RecordingFight : public virtual Brask::Gameplay::Items::Persons::Fightings::ICanFightImpl,
                       public virtual Platform::Engine::Managed {
public:
    Async::Task<> GoToFightingAsync(float) override { return Record("GoToFightingAsync distance"); }
    Async::Task<> GoToFightingAsync(std::shared_ptr<const Brask::Gameplay::IHasDistanceAndDirection>) override {
        return Record("GoToFightingAsync rival");
    }
    Async::Task<> GoToFightingAsync() override { return Record("GoToFightingAsync"); }
    Async::Task<> FinishFightingAsync() override { return Record("FinishFightingAsync"); }

private:
    static Async::Task<> Record(const std::string& verb) {
        Write("Fight", verb);
        return Async::CompletedTask();
    }
};

class RecordingDestroy : public virtual Brask::Gameplay::Spawning::PathItems::Destroy::ICanBeDestroyedImpl,
                         public virtual Platform::Engine::Managed {
public:
    // Only logs: the Destroyed event is not raised and the boss stays usable. Each call that gets
    // through adds an entry, so a count that stays at one shows that the boss held back the later
    // calls.
    void Destroy() override { Write("Item", "Destroy"); }
    Platform::Engine::EventView<> Destroyed() override { return Platform::Engine::EventView(_destroyed); }

private:
    Platform::Engine::Event<> _destroyed;
};

// The boss's own loop: its next pass records `animator Loop AwaitNextItemPassedAsync`.
class RecordingLoop : public virtual Brask::Gameplay::Items::Handling::IHandlerProcessor,
                      public virtual Platform::Engine::Managed {
public:
    Async::Task<std::shared_ptr<Brask::Application::Scores::IAward>> AwaitNextItemPassedAsync() override {
        Write("Loop", "AwaitNextItemPassedAsync");
        return passed.GetTask();
    }
    // Throws so that a boss that waits on its loop through this call instead of the one above
    // fails the test.
    Async::Task<> AwaitNextItemHandledAsync() override { throw Platform::Engine::NotImplementedError(); }

    Async::CompletionSource<std::shared_ptr<Brask::Application::Scores::IAward>> passed;
};

// Acts as an empty registry that keeps nothing it is given. Only the re-sort is logged, because
// what matters to these tests is when it comes in relation to the placing and the loop.
class RecordingItems : public virtual Brask::Gameplay::Items::Providers::IItemProvider,
                       public virtual Platform::Engine::Managed {
public:
    void AddRange(const std::vector<std::shared_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>>>&) override {}
    std::vector<std::shared_ptr<Brask::Gameplay::Spawning::PathItems::Custom::IDetectableItem>> GetClosestItems(
        const std::shared_ptr<Brask::Gameplay::Items::Persons::PathItems::IPerson>&) override {
        return {};
    }
    void ReorderItems() override { Write("Items", "ReorderItems"); }
    std::int32_t GetGroundLevelChange(
        const std::shared_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>>&) const override {
        return 0;
    }

protected:
    const std::vector<std::shared_ptr<Brask::Gameplay::Spawning::PathItems::Custom::IDetectableItem>>& RegisteredItems()
        const override {
        return _items;
    }

private:
    std::vector<std::shared_ptr<Brask::Gameplay::Spawning::PathItems::Custom::IDetectableItem>> _items;
};

// The item scope's slot of its own item.
class ItemSlot
    : public virtual Brask::Core::DI::Instances::IInstanceSetter<Brask::Gameplay::Spawning::PathItems::IItem<>> {
public:
    // Holds the latest published boss, so making another one replaces it. This also keeps a boss
    // alive when the test itself holds no pointer to it.
    void Set(std::shared_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>> instance) override {
        current = std::move(instance);
    }
    void SetReached(std::shared_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>>) override {}

    std::shared_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>> current;
};

// Answers with one fixed kind whatever the timings, so getting that kind from the boss shows that
// the request was passed on to this part.
class NoBars : public virtual Brask::Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl,
               public virtual Platform::Engine::Managed {
public:
    Brask::Gameplay::Timings::Pendulum::PendulumKind IssueNext(
        const std::vector<Brask::Gameplay::Timings::Pendulum::Timings::Timing>&) override {
        return Brask::Gameplay::Timings::Pendulum::PendulumKind::Perfect1500;
    }
};

// A boss made by its factory from recording parts and the real chaser part.
class ScorpionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Made before the factory, which takes it as a part. The chaser and the factory get the
        // same presenter and person, so a charge set on the fixture holds for both.
        chaser = std::make_shared<Boss::Chasers::ScorpionBossChaserImpl>(destroy, positioner, loop, items, person,
                                                                         presenter);
        // The player is passed as a function that reads the fixture's field when it is called, not
        // as a fixed pointer. It captures the fixture, so the factory must not outlive it.
        factory = std::make_shared<Boss::PathItems::ScorpionBossFactory>(
            cores, itemSlot,
            Platform::DI::Func<Brask::Gameplay::Items::Persons::Players::IPlayer>([this] { return player; }), variants,
            presenter, chaser, std::make_shared<RecordingFight>(), std::make_shared<NoBars>(), person,
            std::make_shared<RecordingRoof>());
    }

    std::shared_ptr<Boss::PathItems::Scorpion> Make(
        ScorpionBossPosition position = ScorpionBossPosition::TopOfBuilding) {
        const auto item = factory->Create(Parameters(30.0F, 0, 7, position));
        // The factory returns a more general type. If it made some other class, the cast would
        // give null, which the first test below asserts against.
        return std::dynamic_pointer_cast<Boss::PathItems::Scorpion>(item);
    }

    std::shared_ptr<ItemSlot> itemSlot = std::make_shared<ItemSlot>();
    std::shared_ptr<Enemies::MovingPlayer> player = std::make_shared<Enemies::MovingPlayer>();
    std::shared_ptr<RecordingCoreFactory> cores = std::make_shared<RecordingCoreFactory>();
    std::shared_ptr<RecordingVariants> variants = std::make_shared<RecordingVariants>();
    std::shared_ptr<RecordingScorpionPresenter> presenter = std::make_shared<RecordingScorpionPresenter>();
    std::shared_ptr<RecordingPersonPresenter> person = std::make_shared<RecordingPersonPresenter>();
    std::shared_ptr<RecordingChaserPositioner> positioner = std::make_shared<RecordingChaserPositioner>();
    std::shared_ptr<RecordingDestroy> destroy = std::make_shared<RecordingDestroy>();
    std::shared_ptr<RecordingLoop> loop = std::make_shared<RecordingLoop>();
    std::shared_ptr<RecordingItems> items = std::make_shared<RecordingItems>();
    std::shared_ptr<Boss::Chasers::ScorpionBossChaserImpl> chaser;
    std::shared_ptr<Boss::PathItems::ScorpionBossFactory> factory;
};

TEST_F(ScorpionTest, TheFactoryMakesABossOfItsOwnKindStandingWhereItsParametersSayAndPublishesIt) {
    // Deliberately not the default position of Make, so a factory that ignored its parameters
    // would log the wrong place.
    const auto boss = Make(ScorpionBossPosition::BottomOfBuilding);
    ASSERT_TRUE(boss);
    ExpectSequence({AnimatorLogged("CoreFactory", "Create", {{"itemKind", "ScorpionBoss"}}),
                    AnimatorLogged("Roof", "Position", {{"position", "BottomOfBuilding"}})});
    // The slot holds an interface and the test holds the concrete class. With virtual bases the
    // two pointers may differ in address, so they are compared as objects.
    EXPECT_TRUE(Platform::Engine::SameObject(itemSlot->current, boss));
    EXPECT_EQ(boss->IssueNext({}), Brask::Gameplay::Timings::Pendulum::PendulumKind::Perfect1500);
}

TEST_F(ScorpionTest, AFightTakesTheElectricVariantWhileChargedElseTheStaffVariantOnlyForAnArmedPlayer) {
    struct Case {
        bool electric;
        bool hasWeapon;
        const char* variant;
    };
    // All four combinations. The charge outranks the weapon, so an armed player still meets
    // Electric; only without a charge does the weapon decide between Bo and NoBo.
    const Case cases[] = {{.electric = true, .hasWeapon = false, .variant = "Electric"},
                          {.electric = true, .hasWeapon = true, .variant = "Electric"},
                          {.electric = false, .hasWeapon = true, .variant = "Bo"},
                          {.electric = false, .hasWeapon = false, .variant = "NoBo"}};
    // One boss serves all four rows, so the variant has to be chosen anew at each fight and cannot
    // be settled when the boss is made.
    const auto boss = Make();
    for (const auto& row : cases) {
        presenter->electric = row.electric;
        player->hasWeapon = row.hasWeapon;
        // The rows share one log. Without this starting position the second row would find two
        // Electric entries, its own and the first row's, and the count of one would fail.
        const auto from = Engine().Events().Records().size();
        Await(boss->GoToFightingAsync(std::shared_ptr<const Brask::Gameplay::IHasDistanceAndDirection>(player)));
        EXPECT_EQ(Engine()
                      .Events()
                      .Find(AnimatorLogged("Variants", "SetAnimatorController", {{"variant", row.variant}}), from)
                      .size(),
                  1U)
            << row.variant;
        EXPECT_NE(Engine().Events().Find(AnimatorLogged("Fight", "GoToFightingAsync rival"), from).size(), 0U);
    }
}

TEST_F(ScorpionTest, EveryStartOfTheBossLoopFirstBringsItIntoPlay) {
    const auto boss = Make();
    // The call stops at the one-frame wait for coming into play, so until a frame has run the core
    // must not have been asked for its pass.
    const auto passed = boss->AwaitNextItemPassedAsync();
    ExpectLogged(AnimatorLogged("Person", "PlayAsync"));
    ExpectNotLogged(AnimatorLogged("Core", "AwaitNextItemPassedAsync"));
    RunFrames(1);
    ExpectLogged(AnimatorLogged("Core", "AwaitNextItemPassedAsync"));
    const auto award = std::make_shared<Brask::Gameplay::Items::Handling::NoAward>();
    // The award must come out of the boss as the very same object, and at once, with no further
    // frame.
    cores->core->passed.TrySetResult(award);
    ASSERT_TRUE(passed.IsCompletedSuccessfully());
    EXPECT_TRUE(Platform::Engine::SameObject(passed.Result(), award));
}

TEST_F(ScorpionTest, AnIssuedBossIsNeverDestroyed) {
    const auto boss = Make();
    // Shows first that destroying works at all; otherwise the unchanged count at the end would
    // prove nothing.
    boss->Destroy();
    EXPECT_EQ(Engine().Events().Find(AnimatorLogged("Item", "Destroy")).size(), 1U);
    boss->DenyDestroy();
    boss->Destroy();
    // A second denial must change nothing. If it switched the first one off again, the last
    // Destroy would get through and the count would be two.
    boss->DenyDestroy();
    boss->Destroy();
    EXPECT_EQ(Engine().Events().Find(AnimatorLogged("Item", "Destroy")).size(), 1U);
}

TEST_F(ScorpionTest, TheChaseBehindPlacesTheBossRunningTwelveBehindReSortsThePathAndShinesOnlyWhileCharged) {
    // Each pass makes a new boss over the same fakes, first charged and then not.
    for (const bool electric : {true, false}) {
        presenter->electric = electric;
        // The source completed in the first pass would let the second placement through at once,
        // and the check that the chase is still pending would fail.
        positioner->started = {};
        const auto from = Engine().Events().Records().size();
        // The pointer from Make is gone after this statement while the chase is still waiting. The
        // fixture's item slot keeps the boss alive until the next one is published.
        const auto chased = Make()->ChaseBehindAsync();
        RunFrames(1);
        ExpectSequence({AnimatorLogged("Person", "PlayAsync"),
                        AnimatorLogged("ChaserPositioner", "PositionAsync",
                                       {{"state", "RivalSetRun"}, {"gap", "12"}, {"behind", "true"}})});
        EXPECT_FALSE(chased.IsCompleted());
        // The re-sort has to wait for the placing to end, since sorting earlier would go by the
        // place the boss is about to leave.
        EXPECT_TRUE(Engine().Events().Find(AnimatorLogged("Items", "ReorderItems"), from).empty());
        positioner->started.TrySetResult();
        ASSERT_TRUE(chased.IsCompletedSuccessfully());
        // Placed across the path, it has the registry re-sort so that the player's loop finds it where it is.
        EXPECT_EQ(Engine().Events().Find(AnimatorLogged("Items", "ReorderItems"), from).size(), 1U);
        // Matches the call with either value, so without a charge the surface must not be touched
        // at all, not even to switch it off.
        EXPECT_EQ(Engine().Events().Find(AnimatorLogged("Scorpion", "ShowElectricSurface"), from).size(),
                  electric ? 1U : 0U);
    }
}

TEST_F(ScorpionTest, ForTheFightTheBossStandsTwelveAheadReSortedAndItIsSentIntoTheHydrantByItsOwnLoop) {
    const auto boss = Make();
    const auto fight = boss->FightAsync();
    RunFrames(1);
    // Same state and same gap of 12 as in the chase; only the side differs, which behind=false
    // puts in front of the player.
    ExpectLogged(AnimatorLogged("ChaserPositioner", "PositionAsync",
                                {{"state", "RivalSetRun"}, {"gap", "12"}, {"behind", "false"}}));
    positioner->started.TrySetResult();
    EXPECT_TRUE(fight.IsCompletedSuccessfully());
    // The presenter is charged by default, so the missing shine comes from this being the fight
    // and not from a missing charge.
    ExpectNotLogged(AnimatorLogged("Scorpion", "ShowElectricSurface"));
    ExpectSequence({AnimatorLogged("ChaserPositioner", "PositionAsync"), AnimatorLogged("Items", "ReorderItems")});

    // Placing the boss has already logged one re-sort, so only entries after this mark count
    // towards the hydrant step, which needs a re-sort of its own.
    const auto beforeHydrant = Engine().Events().Mark();
    const auto hydrant = boss->InteractWithHydrantAsync();
    EXPECT_EQ(Engine().Events().Find(AnimatorLogged("Items", "ReorderItems"), beforeHydrant).size(), 1U);
    // The registry is sorted before the loop asks for its next item, so the loop works on the new
    // order. Both happen within the call, without a frame.
    ExpectSequence({AnimatorLogged("Items", "ReorderItems"), AnimatorLogged("Loop", "AwaitNextItemPassedAsync")});
    EXPECT_FALSE(hydrant.IsCompleted());
    // This is the loop given to the chaser part, not the core's pass. The hydrant step lasts
    // exactly until that loop's next item is passed.
    loop->passed.TrySetResult(std::make_shared<Brask::Gameplay::Items::Handling::NoAward>());
    EXPECT_TRUE(hydrant.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Kavu::Testing::Scorpion
