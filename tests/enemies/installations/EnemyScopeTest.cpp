#include "enemies/installations/EnemyScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>

#include "animation/NoRootMotionAnimatorInstaller.h"
#include "animation/RandomValuesInstaller.h"
#include "animation/RootMotionAnimatorInstaller.h"
#include "animation/overrides/AnimatorOverridesController.h"
#include "animation/overrides/IAttackAnimationClipProvider.h"
#include "animation_tables/animators/installers/HoboAnimatorInstaller.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "animation_tables/factories/by_key/IReachedItemGapFactory.h"
#include "core/di/installers/KavuInstaller.h"
#include "enemies/EnemyImpl.h"
#include "enemies/IEnemyPathItemImplFactory.h"
#include "enemies/deactivation/activators/positioning/IPositioner.h"
#include "enemies/deactivation/activators/positioning/NoRootMotionPositioner.h"
#include "enemies/deactivation/activators/positioning/root_motion/RootMotionPositioner.h"
#include "gameplay/items/handling/HandlerProcessorImpl.h"
#include "gameplay/items/handling/ItemAwaiterProvider.h"
#include "gameplay/items/providers/ItemProvider.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/positioning/RootMotionController.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "gameplay/scene/audio/FightingSoundKind.h"
#include "gameplay/scene/audio/IFightingSoundPresenter.h"
#include "persons/fightings/HitPlaceDamageProvider.h"
#include "persons/health/health/EnemyHealthMaxValueProvider.h"
#include "persons/health/health/IHealthMaxValue.h"
#include "persons/health/hits/AttackHitEventController.h"
#include "persons/health/hits/PersonHitEffectController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/RecordingSounds.h"

namespace Kavu::Testing::Enemies {
namespace {

namespace DI = Platform::DI;
namespace Registrars = Brask::Core::DI::Registrars;
using Brask::Gameplay::Items::ItemKind;
using Hobo = Brask::Generated::Enums::Animators::States::HoboAnimatorState;

// Fills the place of the kind's clip table so that the container can be built. Asking it for a
// clip throws, so a test that came to need one would fail loudly instead of playing a wrong clip.
class NoAttackClips : public virtual Brask::Core::Animations::Overrides::IAttackAnimationClipProvider<Hobo>,
                      public virtual Platform::Engine::Managed {
public:
    using Interfaces = DI::List<Brask::Core::Animations::Overrides::IAttackAnimationClipProvider<Hobo>>;

    Brask::Generated::Enums::Animators::Clips::AttackAnimationClip GetClip(Hobo) override {
        throw Platform::Engine::NotImplementedError();
    }
};

class CharacterHealth : public virtual Persons::Health::IHealthMaxValue, public virtual Platform::Engine::Managed {
public:
    using Interfaces = DI::List<Persons::Health::IHealthMaxValue>;

    // An arbitrary but recognisable figure: the first test expects the same 240 back from the
    // health provider, which shows that the value came from here.
    std::int32_t MaxValue() const override { return 240; }
};

class SilentFightingSounds : public virtual Brask::Gameplay::Audio::IFightingSoundPresenter,
                             public virtual Platform::Engine::Managed {
public:
    using Interfaces = DI::List<Brask::Gameplay::Audio::IFightingSoundPresenter>;

    // Does nothing and logs nothing, so these tests can't observe a fighting sound through it.
    void Play(Persons::Attack::Parameters::AttackSounds, bool) override {}
};

// An enemy that reaches nothing: its loop's tables are empty.
class NoItemHandlers
    : public Brask::Core::Factories::ByKey::ByKeyFactory<ItemKind, Brask::Gameplay::Items::Handling::IItemHandler>,
      public virtual Brask::Generated::Factories::ByKey::IItemHandlerFactory {
public:
    using Interfaces = DI::List<Brask::Generated::Factories::ByKey::IItemHandlerFactory>;
    using ByKeyFactory::ByKeyFactory;

    // The lookup by key is built from this map. Empty means that no item kind has a handler, so a
    // test that needs one has to add its entry here.
    std::map<ItemKind, DI::Impl> ImplementationsByKey() const override { return {}; }
};

class NoReachGaps
    : public Brask::Core::Factories::ByKey::ByKeyFactory<ItemKind, Brask::Gameplay::Gaps::IReachedItemGap>,
      public virtual Brask::Generated::Factories::ByKey::IReachedItemGapFactory {
public:
    using Interfaces = DI::List<Brask::Generated::Factories::ByKey::IReachedItemGapFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Kept empty together with the handlers above; an item kind given a handler for a test would
    // want its gap here too.
    std::map<ItemKind, DI::Impl> ImplementationsByKey() const override { return {}; }
};

// What an enemy kind and its scene would add after the recipe, with stand-ins for the kind's own parts.
class TestKindInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Registrars::IKavuControllerRegistrar& registrar) override {
        // The animator is a component of the scene object, not something the container creates, so
        // MakeEnemy() has to add it before the scope.
        registrar.RegisterControllerAsSelf<Platform::Animation::Animator>();
    }
    void RegisterSingletons(Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Persons::Fightings::HitPlaceDamageProvider>()
            .RegisterSingleton<NoAttackClips>()
            .RegisterSingleton<RecordingAnimationSoundController>()
            .RegisterSingleton<CharacterHealth>()
            .RegisterSingleton<NoItemHandlers>()
            .RegisterSingleton<NoReachGaps>()
            .RegisterSingleton<Brask::Gameplay::Items::Providers::ItemProvider>()
            .RegisterSingleton<Brask::Gameplay::Items::Handling::ItemAwaiterProviderFactory>()
            .RegisterSingleton<RigTimingActionsFactory<false>>()
            .RegisterSingleton<RecordingAudioController<Brask::Gameplay::Audio::FightingSoundKind>>()
            .RegisterSingleton<SilentFightingSounds>();
    }
    void RegisterSingletonsAsSelf(Registrars::IKavuSingletonAsSelfRegistrar& registrar) override {
        // Registered under its own type. Its log entries, with the subject RunnerActions, are what
        // the first test counts.
        registrar.RegisterSingletonAsSelf<RunnerActions>();
    }
};

// The scope under test with the additions of a kind. The animator installer is the one thing that
// varies, so a difference between the two aliases below can be traced to it.
template <template <class> class TAnimatorInstaller>
class TestEnemyScope : public Persons::Enemies::Installations::EnemyScope<Hobo> {
protected:
    void RegisterInstallers(Registrars::IKavuInstallerRegistrar& registrar) override {
        // The base call brings in the recipe itself. Without it the container would hold just the
        // additions below, and the tests would no longer test the recipe.
        EnemyScope::RegisterInstallers(registrar);
        // This choice also decides which positioner the scope resolves, as the second test shows.
        registrar.RegisterInstaller<TAnimatorInstaller<Hobo>>();
        registrar.RegisterInstaller<Brask::Generated::Animators::Installers::HoboAnimatorInstaller>()
            .RegisterInstaller<Brask::Core::Animations::RandomValuesInstaller<Hobo>>()
            .RegisterInstaller<TestKindInstaller>();
    }
};

using RootMotionEnemyScope = TestEnemyScope<Brask::Core::Animations::RootMotionAnimatorInstaller>;
using NoRootMotionEnemyScope = TestEnemyScope<Brask::Core::Animations::NoRootMotionAnimatorInstaller>;

class EnemyScopeTest : public EngineFixture {
protected:
    // Makes a scene with one enemy and returns its scope. Each call replaces the object member, so
    // after a second call it refers to the newer enemy, while the earlier scope has to be kept by
    // the caller.
    template <class TScope>
    std::shared_ptr<TScope> MakeEnemy() {
        std::shared_ptr<TScope> scope;
        Engine().BuildScene("Street", [&](Platform::Engine::Scene& scene) {
            object = scene.CreateChild("Headgut");
            object->AddComponent<Platform::Animation::Animator>();
            object->AddComponent<Brask::Core::Animations::Overrides::AnimatorOverridesController>();
            object->AddComponent<Brask::Gameplay::RootMotionController>();
            object->AddComponent<Brask::Gameplay::PositionableController>();
            object->AddComponent<Persons::Hits::AttackHitEventController>();
            object->AddComponent<Persons::Hits::PersonHitEffectController>();
            // Added last, so that the animator and the controllers are already on the object when
            // the scope arrives and looks for them.
            scope = object->AddComponent<TScope>();
        });
        return scope;
    }

    std::shared_ptr<Platform::Engine::SceneObject> object;
};

TEST_F(EnemyScopeTest, TheRecipeGivesTheEnemyItsCoresItsOwnLoopAndGapAwaiterItsFullHealthAndItsActionsByMode) {
    const auto scope = MakeEnemy<RootMotionEnemyScope>();
    // Everything after this resolves from the container, so the test stops here if the scope did
    // not build one.
    ASSERT_TRUE(scope->Container());
    EXPECT_EQ(scope->Resolve<Persons::Health::IHealthMaxValueProvider>()->GetMaxHealthValue(), 240);
    // The cast looks behind the interface: a different class registered for it would still
    // resolve, but the cast would give null.
    EXPECT_TRUE(std::dynamic_pointer_cast<Brask::Gameplay::Items::Handling::HandlerProcessorImpl>(
        scope->Resolve<Brask::Gameplay::Items::Handling::IHandlerProcessor>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<Brask::Gameplay::Gaps::GapAwaiter>(
        scope->Resolve<Brask::Gameplay::Gaps::IGapAwaiter>()));

    const auto factory = scope->Resolve<Persons::Enemies::IEnemyPathItemImplFactory>();
    const Brask::Gameplay::Spawning::PathItems::Factories::Enemies::EnemyParameters parameters(
        30.0F, 0, false, 1, Brask::Gameplay::Timings::Pendulum::PendulumKind::EasyHoboFighting);
    // Equal arguments twice, to show that the factory makes a new item for each call and does not
    // hand out a shared one.
    const auto first = factory->Create(parameters, ItemKind::Hobo);
    const auto second = factory->Create(parameters, ItemKind::Hobo);
    EXPECT_FALSE(Platform::Engine::SameObject(first, second));
    EXPECT_TRUE(std::dynamic_pointer_cast<Persons::Enemies::IEnemyImpl>(first));
    EXPECT_EQ(first->ItemKind(), ItemKind::Hobo);
    // Compared by address: the camera has to follow the transform of this very scene object, not a
    // copy or a child.
    EXPECT_EQ(first->CameraLookAtAndFollowTransform().get(), &object->Transform());

    // Both items must pass the fail on to the runner's actions, hence two log entries. The
    // returned tasks are dropped because the entries are all that is checked.
    first->RunnerFailAsync();
    second->RunnerFailAsync();
    EXPECT_EQ(Engine()
                  .Events()
                  .Find({.channel = "animator", .subject = "RunnerActions", .verb = "FailAsync", .fields = {}})
                  .size(),
              2U);
    // In contrast to the path items, the timing actions are shared: two resolves from one scope
    // give the same object.
    EXPECT_TRUE(Platform::Engine::SameObject(scope->Resolve<Persons::Enemies::Timings::IEnemyTimingActionsImpl>(),
                                             scope->Resolve<Persons::Enemies::Timings::IEnemyTimingActionsImpl>()));
}

TEST_F(EnemyScopeTest, TheRootMotionAnimatorBringsThePlacingPositionerAndTheOtherOneThatNeverPlaces) {
    const auto rootMotion = MakeEnemy<RootMotionEnemyScope>();
    ASSERT_TRUE(rootMotion->Container());
    const auto positioner = rootMotion->Resolve<Persons::Enemies::Deactivation::Activators::Positioning::IPositioner>();
    EXPECT_TRUE(std::dynamic_pointer_cast<
                Persons::Enemies::Deactivation::Activators::Positioning::RootMotion::RootMotionPositioner>(positioner));

    // A second enemy in the same test, differing from the first in its animator installer alone.
    const auto noRootMotion = MakeEnemy<NoRootMotionEnemyScope>();
    ASSERT_TRUE(noRootMotion->Container());
    const auto placed =
        noRootMotion->Resolve<Persons::Enemies::Deactivation::Activators::Positioning::IPositioner>()->PositionAsync(
            10.0F, 0, Brask::Gameplay::Rotation(false));
    // The refusal travels in the task and is not thrown by the call. The task must therefore be
    // finished before Result() is read, and it is Result() that throws.
    ASSERT_TRUE(placed.IsCompleted());
    EXPECT_THROW((void)placed.Result(), Platform::Engine::NotImplementedError);
}

TEST_F(EnemyScopeTest, TheRootMotionPositionerStandsAHiddenEnemyOnItsPlaceFacingItsWayAndShowsItOnlyThere) {
    const auto scope = MakeEnemy<RootMotionEnemyScope>();
    ASSERT_TRUE(scope->Container());
    RunFrames(1);
    // Hidden before it is placed, so that becoming active again can be put down to the positioner.
    object->SetActive(false);
    bool shownElsewhere = false;
    const auto placed =
        scope->Resolve<Persons::Enemies::Deactivation::Activators::Positioning::IPositioner>()->PositionAsync(
            30.0F, 1, Brask::Gameplay::Rotation(true));
    RunUntil([&] {
        // Looked at on every step and latched: once the enemy was active anywhere but at 30, the
        // flag stays true, even if it is in the right place at the end. The exact comparison would
        // also catch a position that is merely close.
        shownElsewhere = shownElsewhere || (object->ActiveSelf() && object->Transform().Position().x != 30.0F);
        return placed.IsCompleted();
    });
    Await(placed);
    EXPECT_FALSE(shownElsewhere);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(object->Transform().Position().x, 30.0F);
    // The enemy was asked to stand on ground level 1, so its height must be above 0; the exact
    // height is left open.
    EXPECT_GT(object->Transform().Position().y, 0.0F);
    // Turned backward, its forward axis points towards falling x, which gives -1. The tolerance
    // absorbs rounding in the rotation.
    EXPECT_NEAR((object->Transform().Rotation() * Platform::Engine::Vector3::Forward()).x, -1.0F, 1e-4F);
    // Placing also has to update the enemy's own state: level and direction are read from
    // providers of the same scope, not from the transform.
    EXPECT_EQ(scope->Resolve<Brask::Gameplay::IGroundLevelProvider>()->GroundLevel(), 1);
    EXPECT_TRUE(scope->Resolve<Brask::Gameplay::IVelocityProvider>()->BackwardDirection());
}

}  // namespace
}  // namespace Kavu::Testing::Enemies
