/*
 * Builds a person's dependency scope on an object in a headless scene and checks both outcomes: a
 * missing component leaves no container and one error line, and a full set of components gives a
 * container whose readers work. Readers are resolved from the container, but what they return
 * depends on a slot that the test fills afterwards with the person itself and with the item it has
 * reached. The fakes cover dependencies that the scope needs in order to be built but that no test
 * here uses.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "animation/NoRootMotionAnimatorInstaller.h"
#include "animation/RandomValuesInstaller.h"
#include "animation/overrides/AnimatorOverridesController.h"
#include "animation/overrides/IAttackAnimationClipProvider.h"
#include "animation_tables/animators/installers/HoboAnimatorInstaller.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/instances/IInstanceSetter.h"
#include "core/di/instances/ReachedFunc.h"
#include "enemies/IEnemy.h"
#include "enemies/IHobo.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "persons/attack/parameters/AttackSounds.h"
#include "persons/fightings/HitPlaceDamageProvider.h"
#include "persons/health/hits/AttackHitEventController.h"
#include "persons/health/hits/HittableInstaller.h"
#include "persons/health/hits/PersonHitEffectController.h"
#include "persons/installations/PersonScope.h"
#include "platform/animation/Animator.h"
#include "platform/di/Func.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/fakes/RecordingSounds.h"
#include "tests/support/stubs/EnemyStub.h"
#include "tests/support/stubs/PersonStub.h"

namespace Kavu::Testing {
namespace {

namespace Gameplay = Brask::Gameplay;
namespace Persons = Brask::Gameplay::Items::Persons;
using Hobo = Brask::Generated::Enums::Animators::States::HoboAnimatorState;
using Gameplay::Spawning::PathItems::IItem;
using Persons::PathItems::IPerson;

using HoboPersonScope = Persons::Installations::PersonScope<Hobo>;

// Both members throw at the call itself, not through the returned task, so a test that reaches
// them by mistake fails at once.
class FakeHandlerProcessor : public virtual Gameplay::Items::Handling::IHandlerProcessor,
                             public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gameplay::Items::Handling::IHandlerProcessor>;

    Platform::Async::Task<std::shared_ptr<Brask::Application::Scores::IAward>> AwaitNextItemPassedAsync() override {
        throw Platform::Engine::NotImplementedError();
    }
    Platform::Async::Task<> AwaitNextItemHandledAsync() override { throw Platform::Engine::NotImplementedError(); }
};

// Lets the scope be built without any clip data; asking it for a clip throws.
class NoAttackClips : public virtual Brask::Core::Animations::Overrides::IAttackAnimationClipProvider<Hobo>,
                      public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Core::Animations::Overrides::IAttackAnimationClipProvider<Hobo>>;

    Brask::Generated::Enums::Animators::Clips::AttackAnimationClip GetClip(Hobo) override {
        throw Platform::Engine::NotImplementedError();
    }
};

// What a person kind adds after the recipe, with stand-ins for the parts other kinds bring.
class TestKindInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // The damage provider is the real class, and the other three registrations are fakes.
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Persons::Fightings::HitPlaceDamageProvider>()
            .RegisterSingleton<FakeHandlerProcessor>()
            .RegisterSingleton<NoAttackClips>()
            .RegisterSingleton<RecordingAnimationSoundController>();
    }
};

class TestHoboScope : public HoboPersonScope {
protected:
    // The base call keeps the common recipe, and the lines after it add what a hobo needs: its
    // animator, random values, the hittable and the test's own singletons. The failure test uses
    // the plain HoboPersonScope instead, which has the recipe alone.
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        HoboPersonScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<Brask::Core::Animations::NoRootMotionAnimatorInstaller<Hobo>>()
            .RegisterInstaller<Brask::Generated::Animators::Installers::HoboAnimatorInstaller>()
            .RegisterInstaller<Brask::Core::Animations::RandomValuesInstaller<Hobo>>()
            .RegisterInstaller<Persons::Hits::HittableInstaller>()
            .RegisterInstaller<TestKindInstaller>();
    }
};

// The person the hobo factory would publish; the readers see only its identity.
class TestHobo : public PersonStub {};

// An enemy and a person but not a hobo, which the type checks on the reached item depend on.
class FakeDog : public EnemyStub {};

class PersonScopeTest : public EngineFixture {
protected:
    // The scope type is a parameter so that the same object can carry either the bare recipe or
    // the full test scope. Leaving out the hit effects takes away the one component whose absence
    // is tested.
    template <class TScope>
    std::shared_ptr<TScope> MakePerson(bool withHitEffects) {
        // Filled inside the callback, which captures it by reference, and returned once the scene
        // is built.
        std::shared_ptr<TScope> scope;
        Engine().BuildScene("Street", [&](Platform::Engine::Scene& scene) {
            const auto hobo = scene.CreateChild("Hobo");
            hobo->AddComponent<Platform::Animation::Animator>();
            hobo->AddComponent<Brask::Core::Animations::Overrides::AnimatorOverridesController>();
            hobo->AddComponent<Gameplay::PositionableController>();
            hobo->AddComponent<Persons::Hits::AttackHitEventController>();
            if (withHitEffects) {
                hobo->AddComponent<Persons::Hits::PersonHitEffectController>();
            }
            // Added last, when the components it looks for are already on the object.
            scope = hobo->AddComponent<TScope>();
        });
        return scope;
    }
};

// The failure is logged rather than thrown: MakePerson returns a scope as usual, and the empty
// container is the sign that nothing was registered.
TEST_F(PersonScopeTest, AScopeWithoutTheHitEffectComponentNamesItsObjectAndVocabularyAndRegistersNothing) {
    const auto scope = MakePerson<HoboPersonScope>(false);
    EXPECT_FALSE(scope->Container());
    const auto lines = ErrorLines();
    // A fatal check, because the lines below read lines[0].
    ASSERT_EQ(lines.size(), 1u);
    // One log line holds two messages, the general one and its cause. Each names the object, and
    // the cause adds the animator state type, which tells apart scopes built from the same
    // template.
    EXPECT_NE(lines[0].find("Invalid component registration\nOrigin: Hobo"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("PersonCollisionController is not set\nOrigin: Hobo\nTAnimatorState: HoboAnimatorState"),
              std::string::npos)
        << lines[0];
    ExpectErrorLine("PersonCollisionController is not set");
}

// The slot has two values: Set gives the person who owns the scope, and SetReached gives the item
// that person has come to. Func reads the first and ReachedFunc the second, cast to the type asked
// for.
TEST_F(PersonScopeTest, TheReadersOfABuiltScopeGiveThePersonItselfAndTheReachedItemByType) {
    const auto scope = MakePerson<TestHoboScope>(true);
    ASSERT_TRUE(scope->Container());
    const auto hobo = std::make_shared<TestHobo>();
    // Filled only after the container exists, so the readers must look the value up when they are
    // called.
    const auto slot = scope->Resolve<Brask::Core::DI::Instances::IInstanceSetter<IItem<>>>();
    slot->Set(hobo);
    const auto dog = std::make_shared<FakeDog>();
    slot->SetReached(dog);

    auto& container = *scope->Container();
    EXPECT_TRUE(Platform::Engine::SameObject(container.ResolveValue<Platform::DI::Func<IPerson>>()(), hobo));
    using Brask::Core::DI::Instances::ReachedFunc;
    EXPECT_TRUE(
        Platform::Engine::SameObject(container.ResolveValue<ReachedFunc<Persons::Enemies::IEnemy>>().Create(), dog));
    // The same type, IPerson, gave the hobo through Func above and gives the dog here, so the kind
    // of reader decides which value is read, not the type.
    EXPECT_TRUE(Platform::Engine::SameObject(container.ResolveValue<ReachedFunc<IPerson>>().Create(), dog));
    // Resolving this reader succeeds although the dog is no hobo. The cast is tried only in
    // Create, which throws and names the expected type.
    const auto hoboFunc = container.ResolveValue<ReachedFunc<Persons::Enemies::Hobos::IHobo>>();
    const auto data = ExpectKavuException([&hoboFunc] { (void)hoboFunc.Create(); }, "Cannot cast instance",
                                          {"Origin", "ExpectedType", "ActualType", "Exception"});
    EXPECT_EQ(DataValue(data, "ExpectedType"), "IHobo");
}

}  // namespace
}  // namespace Kavu::Testing
