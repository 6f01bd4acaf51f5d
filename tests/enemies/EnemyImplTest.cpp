/*
 * Runs an enemy core behind a minimal facade, built by a container in which the person core, the
 * scene object controller and the action sets are test doubles. Build must come first in each
 * test, since it creates the scene object, the container and the dog. Calls on the dog then pass
 * through the core to the doubles, which the tests steer by flipping the person's life flag or
 * ending an action's source. Outcomes are read from returned tasks, error data and the recorded
 * log.
 */
#include "enemies/EnemyImpl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "enemies/EnemyFacade.h"
#include "enemies/EnemyImplFactory.h"
#include "enemies/IDog.h"
#include "enemies/timings/EnemyTimingActionsImpl.h"
#include "gameplay/positioning/ISceneObjectController.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/stubs/PersonStub.h"

namespace Kavu::Testing::Enemies {
namespace {

namespace DI = Platform::DI;
using Brask::Gameplay::Items::ItemKind;
using Brask::Gameplay::Spawning::PathItems::Factories::Enemies::EnemyParameters;
using Brask::Gameplay::Timings::Pendulum::PendulumKind;
using Persons::Enemies::IEnemy;
using Persons::Enemies::IEnemyPathItemImplFactory;
using Persons::PathItems::IPerson;

// A person core of a given kind that is worth an award of its own, which the enemy must not pass on.
class FakePersonCore : public PersonStub {
public:
    explicit FakePersonCore(Brask::Gameplay::Items::ItemKind kind) : kind(kind) {}

    Brask::Gameplay::Items::ItemKind ItemKind() const override { return kind; }
    bool IsAlive() const override { return alive; }
    void Die() override { alive = false; }
    std::int32_t Score() const override { return 1000; }

    Brask::Gameplay::Items::ItemKind kind;
    // Public so that a test can set the life of the person behind the enemy directly, without
    // going through Die.
    bool alive = true;
};

// Ignores the person parameters and remembers the core it made, which gives the tests access to
// the person core inside the enemy.
class FakePersonImplFactory : public virtual Persons::PathItems::IPersonImplFactory,
                              public virtual Platform::Engine::Managed {
public:
    std::shared_ptr<IPerson> Create(const Brask::Gameplay::Spawning::PathItems::Factories::Persons::PersonParameters&,
                                    ItemKind itemKind) override {
        last = std::make_shared<FakePersonCore>(itemKind);
        return last;
    }

    // Null until an enemy core asks for its person, then replaced by each further Create.
    std::shared_ptr<FakePersonCore> last;
};

// Forwards to the scene object it was given, so the enemy's camera target can be compared by
// address with that object's transform.
class FakeSceneObjectController : public virtual Brask::Gameplay::ISceneObjectController,
                                  public virtual Platform::Engine::Managed {
public:
    explicit FakeSceneObjectController(std::shared_ptr<Platform::Engine::SceneObject> object)
        : object(std::move(object)) {}

    void SetSceneObjectActive(bool value) override { object->SetActive(value); }
    Platform::Engine::Transform& Transform() override { return object->Transform(); }

    std::shared_ptr<Platform::Engine::SceneObject> object;
};

// The smallest enemy path item: everything through the shared base, the bar kind its own.
class TestDog : public Persons::Enemies::EnemyFacade, public virtual Persons::Enemies::Dogs::IDog {
public:
    TestDog(IEnemyPathItemImplFactory& factory, const EnemyParameters& parameters)
        : EnemyFacade(factory, parameters, ItemKind::Dog), _pendulumKind(parameters.PendulumKind()) {}

    Brask::Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override { return _pendulumKind; }

private:
    Brask::Gameplay::Timings::Pendulum::PendulumKind _pendulumKind;
};

// A dog's scope around its enemy core, with the action sets of the rig behind a real by-key factory.
class EnemyImplTest : public EngineFixture {
protected:
    // Builds the scope and the dog. `withFighting` decides only whether the key table has a
    // Fighting entry: FightingActions is registered either way, so without the flag it is the
    // lookup by key that fails.
    void Build(bool withFighting) {
        // The scene comes first because its callback fills `object`, which the controller
        // registered below takes.
        Engine().BuildScene("Street", [&](Platform::Engine::Scene& scene) { object = scene.CreateChild("Dog"); });
        DI::ContainerBuilder builder;
        builder.SetOrigin("Dog (DogScope)");
        if (withFighting) {
            // The choice is a template argument, fixed at compile time, so the runtime flag has to
            // pick between two instantiations.
            RegisterTimingActions<true>(builder);
        } else {
            RegisterTimingActions<false>(builder);
        }
        builder.Register<Persons::Enemies::Timings::EnemyTimingActionsImpl>(DI::Lifetime::Singleton).AsInterfaces();
        builder
            .Register<Persons::Enemies::EnemyImplFactory<Brask::Generated::Enums::Animators::States::DogAnimatorState>>(
                DI::Lifetime::Singleton)
            .AsInterfaces();
        // The fixture keeps the same instance in `personFactory`, so the person core created
        // during the build stays within reach of the tests.
        builder.RegisterInstance<FakePersonImplFactory>(personFactory).As<Persons::PathItems::IPersonImplFactory>();
        builder.RegisterInstance<FakeSceneObjectController>(std::make_shared<FakeSceneObjectController>(object))
            .As<Brask::Gameplay::ISceneObjectController>();
        container = builder.Build();
        dog = std::make_shared<TestDog>(*container->Resolve<IEnemyPathItemImplFactory>(),
                                        EnemyParameters(40.0F, 0, true, 3, PendulumKind::Dog));
        // The set is a singleton, so this is the object the enemy's runner calls reach, and ending
        // its sources ends the enemy's tasks.
        runner = container->Resolve<RunnerActions>();
    }
    // The container is null if Build never ran or threw before that step. Otherwise it is disposed
    // before the base teardown, while the engine fixture is still up.
    void TearDown() override {
        if (container) {
            container->Dispose();
        }
        EngineFixture::TearDown();
    }

    std::shared_ptr<Platform::Engine::SceneObject> object;
    std::shared_ptr<FakePersonImplFactory> personFactory = std::make_shared<FakePersonImplFactory>();
    std::shared_ptr<DI::Container> container;
    std::shared_ptr<TestDog> dog;
    std::shared_ptr<RunnerActions> runner;
};

TEST_F(EnemyImplTest, OnlyThePlayerDetectsAnEnemyAndOnlyWhileTheEnemyLives) {
    struct Case {
        ItemKind asker;
        bool enemyAlive;
        bool detected;
    };
    Build(false);
    for (const auto& row : {Case{.asker = ItemKind::Player, .enemyAlive = true, .detected = true},
                            Case{.asker = ItemKind::Hobo, .enemyAlive = true, .detected = false},
                            Case{.asker = ItemKind::Dog, .enemyAlive = true, .detected = false},
                            Case{.asker = ItemKind::ScorpionBoss, .enemyAlive = true, .detected = false},
                            Case{.asker = ItemKind::GiantBoss, .enemyAlive = true, .detected = false},
                            Case{.asker = ItemKind::Girl, .enemyAlive = true, .detected = false},
                            Case{.asker = ItemKind::Player, .enemyAlive = false, .detected = false}}) {
        SCOPED_TRACE(Platform::Text::EnumName(row.asker));
        // One enemy serves all the rows, so its life is set anew in each and no row depends on the
        // one before.
        personFactory->last->alive = row.enemyAlive;
        EXPECT_EQ(dog->IsDetectableFor(std::make_shared<FakePersonCore>(row.asker)), row.detected);
    }
    // A null asker is answered with false, not with an exception.
    EXPECT_FALSE(dog->IsDetectableFor(nullptr));
}

TEST_F(EnemyImplTest, TheCoreAnswersItsKindItsCameraAndAScoreOfNothingAndLeavesThePersonWorkToThePersonCore) {
    Build(false);
    EXPECT_EQ(dog->ItemKind(), ItemKind::Dog);
    EXPECT_EQ(personFactory->last->kind, ItemKind::Dog);
    // The person core behind the enemy is worth 1000, so 0 shows that the enemy answers for
    // itself. Showing the award must not change that.
    EXPECT_EQ(dog->Score(), 0);
    dog->ShowScoreAward();
    EXPECT_EQ(dog->Score(), 0);
    // Compared by address: the enemy must hand out the scene object's own transform, not an equal
    // one.
    EXPECT_EQ(dog->CameraLookAtAndFollowTransform().get(), &object->Transform());
    EXPECT_EQ(dog->PendulumKind(), PendulumKind::Dog);

    // Death travels from the facade down to the person core, so it is checked at both ends.
    dog->Die();
    EXPECT_FALSE(dog->IsAlive());
    EXPECT_FALSE(personFactory->last->alive);
}

TEST_F(EnemyImplTest, AModeWithoutAnActionSetThrowsAtTheCallButTheFightingDodgeFailsItsTask) {
    Build(false);
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two would have different types and could not share one braced list.
    for (const auto& call : {+[](IEnemy& enemy) { (void)enemy.FightingFailAsync(); },
                             +[](IEnemy& enemy) { (void)enemy.FightingAttackAsync(); }}) {
        // The lambdas drop the returned task, so the error is seen here only if the call itself
        // throws.
        const auto data =
            ExpectKavuException([&] { call(*dog); }, "No implementation for key", {"Origin", "type", "key"});
        EXPECT_EQ(DataValue(data, "key"), "GameplayMode.Fighting");
    }

    // The same missing key surfaces later here: the call returns normally with a task that is
    // already completed, and the error comes out when Result is read.
    const auto dodge = dog->FightingDodgeAsync();
    ASSERT_TRUE(dodge.IsCompleted());
    const auto data =
        ExpectKavuException([&] { (void)dodge.Result(); }, "No implementation for key", {"Origin", "type", "key"});
    EXPECT_EQ(DataValue(data, "type"), "ITimingActions");
}

TEST_F(EnemyImplTest, TheRunnerFailIsStartedAndForgottenSoALaterFaultIsOneUnobservedErrorLine) {
    Build(false);
    dog->RunnerFailAsync();
    // A frame passes while the action is still pending, to show that starting it logs no error.
    RunFrames(1);
    EXPECT_TRUE(ErrorLines().empty());
    ExpectLogged({.channel = "animator", .subject = "RunnerActions", .verb = "FailAsync", .fields = {}});

    // No caller holds the outcome of this fail, so its fault can only end up in the log. The line
    // is there as soon as the source is ended, without another frame.
    runner->fail.TrySetException(std::make_exception_ptr(std::runtime_error("the fail broke")));
    ASSERT_EQ(ErrorLines().size(), 1U);
    ExpectErrorLine("Unobserved task error: runtime_error: the fail broke");
}

TEST_F(EnemyImplTest, TheRunnerAttackAndDodgeEndWithTheirActionsAndAnActionThatThrowsThrowsAtTheCall) {
    Build(false);
    const auto attack = dog->RunnerAttackAsync();
    EXPECT_FALSE(attack.IsCompleted());
    // Ending the source completes the enemy's task within this call, so no frame has to run before
    // the check.
    runner->attack.TrySetResult(Scenarios::RivalAnimations::Empty());
    EXPECT_TRUE(attack.IsCompletedSuccessfully());

    const auto dodge = dog->RunnerDodgeAsync();
    // This fault comes after the action has given its task, so it stays in the dodge's task until
    // Result is read.
    runner->dodge.TrySetException(std::make_exception_ptr(std::runtime_error("bitten")));
    ASSERT_TRUE(dodge.IsCompleted());
    EXPECT_THROW((void)dodge.Result(), std::runtime_error);

    // The action resets `throwing` as it reads it, so the flag covers only the next call. It
    // throws before a task exists, and the enemy must let that out of the call instead of storing
    // it in a task.
    runner->throwing = true;
    EXPECT_THROW((void)dog->RunnerDodgeAsync(), Platform::Engine::NotImplementedError);
}

TEST_F(EnemyImplTest, TheFightingReactionsReachTheFightingSetAndTheDodgeYieldsTheVeryResultOfTheEnemysDodge) {
    Build(true);
    // Resolves the singleton that the enemy's fighting calls reach, so the sources ended below are
    // the ones its tasks wait for.
    const auto fighting = container->Resolve<FightingActions>();
    const auto fail = dog->FightingFailAsync();
    EXPECT_FALSE(fail.IsCompleted());
    fighting->fail.TrySetResult(Scenarios::RivalAnimations::Empty());
    EXPECT_TRUE(fail.IsCompletedSuccessfully());

    const auto dodge = dog->FightingDodgeAsync();
    // Both tasks inside the result are already completed, since the test looks only at the
    // object's identity and its hit place.
    const auto result = std::make_shared<Scenarios::DodgeRivalAnimations>(
        Async::CompletedTask(), Async::CompletedTask(), Persons::Hits::HitPlace::Legs);
    fighting->dodge.TrySetResult(result);
    ASSERT_TRUE(dodge.IsCompletedSuccessfully());
    // Identity is checked, not equal content: a copy or a rebuilt result with the same hit place
    // would fail here.
    EXPECT_TRUE(Platform::Engine::SameObject(dodge.Result(), result));
    EXPECT_EQ(dodge.Result()->HitPlace(), Persons::Hits::HitPlace::Legs);
    // Both action sets record on the same channel under their own names, so a fighting reaction
    // sent to the runner set would show up here.
    ExpectNotLogged({.channel = "animator", .subject = "RunnerActions", .verb = "", .fields = {}});
}

}  // namespace
}  // namespace Kavu::Testing::Enemies
