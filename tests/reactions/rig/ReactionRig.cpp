/*
 * Assembles the player's dependency scope for reaction tests and runs handlers taken from it.
 * Build registers the rig's fakes beside the real gap, chaser and timing classes and the generated
 * factory tables, then stores the container that Handler, Gap and the chaser helpers resolve from,
 * so it has to run before them. The timed fakes of the player share one clock and the chasers use
 * another, which lets DisposeScope stop the player's side alone. ReactionFixture ties all this to
 * the set-up and tear-down of a test.
 */
#include "tests/reactions/rig/ReactionRig.h"

#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "animation_tables/factories/by_key/IReachedItemGapFactory.h"
#include "core/di/installers/KavuInstallerParameters.h"
#include "core/di/instances/ReachedFunc.h"
#include "core/di/registrars/KavuInstallerRegistrar.h"
#include "core/utils/types/CheckedCast.h"
#include "enemies/bosses/scorpion/IScorpion.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "gameplay/positioning/gaps/GapCalculatorImpl.h"
#include "gameplay/spawning/deactivation/ChaserProvider.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "reactions/generated/factories/by_key/FightingAttackingFactoryInstaller.h"
#include "reactions/generated/factories/by_key/FightingKillingFactoryInstaller.h"
#include "reactions/generated/factories/by_key/PlayerItemHandlerFactoryInstaller.h"
#include "reactions/generated/factories/by_key/PlayerReachedItemGapFactoryInstaller.h"
#include "reactions/generated/factories/by_key/PlayerTimingActionsFactoryInstaller.h"
#include "reactions/reached/kinds/enemies/scenarios/TimingHandler.h"

namespace Kavu::Testing::Reactions {

namespace DI = Platform::DI;
namespace ByKey = Brask::Generated::Factories::ByKey;
namespace Deactivation = Brask::Gameplay::Spawning::Deactivation;
using HoboChaser = Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers::IHoboChaser;
using ScorpionBossChaser = Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers::IScorpionBossChaser;

// Members initialise in declaration order: clock gets its default before person, and attacks is
// declared after both, so the arguments of RigAttacks are ready here. Moving attacks above either
// one in the header would read a pointer that is not constructed yet.
ReactionRig::ReactionRig(float speed)
    : person(std::make_shared<MovingPerson>(speed)), attacks(std::make_shared<RigAttacks>(clock, person)) {}

// The container stays null until the last line, so nothing may be resolved from inside `more`; it
// can only add registrations.
void ReactionRig::Build(const std::function<void(DI::ContainerBuilder&)>& more) {
    _holder = Platform::Engine::HeadlessEngine::Current().CreateScene("Gameplay")->CreateChild("Player");
    DI::ContainerBuilder builder;
    RegisterFakes(builder);
    builder.Register<Brask::Gameplay::Gaps::GapCalculatorImpl>(DI::Lifetime::Singleton).AsInterfaces();
    builder.Register<Brask::Gameplay::Gaps::GapAwaiter>(DI::Lifetime::Singleton).AsInterfaces();
    // Singletons matter here: the provider that ChasingHobo or ChasingScorpionBoss resolves must
    // be the same object the player's code gets, or the chaser put in would go unseen. The two
    // chaser types have separate providers.
    builder.Register<Deactivation::ChaserProvider<HoboChaser>>(DI::Lifetime::Singleton).AsInterfaces();
    builder.Register<Deactivation::ChaserProvider<ScorpionBossChaser>>(DI::Lifetime::Singleton).AsInterfaces();
    Brask::Core::DI::Registrars::KavuInstallerRegistrar(
        Brask::Core::DI::Installers::KavuInstallerParameters(builder, _holder->Transform()))
        .RegisterInstaller<ByKey::PlayerItemHandlerFactoryInstaller>()
        .RegisterInstaller<ByKey::PlayerReachedItemGapFactoryInstaller>()
        .RegisterInstaller<ByKey::PlayerTimingActionsFactoryInstaller>()
        .RegisterInstaller<ByKey::FightingAttackingFactoryInstaller>()
        .RegisterInstaller<ByKey::FightingKillingFactoryInstaller>();
    builder
        .Register<Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::TimingHandler>(
            DI::Lifetime::Singleton)
        .AsInterfaces();
    // Runs after the rig's own registrations and before the container is built. The check is
    // needed because the default argument is an empty function, and calling one throws
    // std::bad_function_call.
    if (more) {
        more(builder);
    }
    container = builder.Build();
}

// Registers the very objects held in the rig's public fields, so a test can go on scripting or
// reading them after Build and the resolved services see the change.
void ReactionRig::RegisterFakes(DI::ContainerBuilder& builder) {
    namespace Persons = Brask::Gameplay::Items::Persons;
    // One person stands behind both interfaces, so the distance and the velocity that the gap code
    // reads come from the same movement.
    builder.RegisterInstance(person).As<Brask::Gameplay::IDistanceProvider, Brask::Gameplay::IVelocityProvider>();
    builder.RegisterInstance(input).As<Brask::Gameplay::Timings::Input::IUserInputAwaiter>();
    // All three presenter interfaces lead to one object, so commands given through different
    // interfaces draw on the same script queues.
    builder.RegisterInstance(animations)
        .As<Persons::Players::Animations::IPlayerAnimationPresenter,
            Brask::Core::Animations::Presenters::IAnimationPresenter,
            Brask::Core::Animations::Presenters::IAttackAnimationPresenter>();
    builder.RegisterInstance(states).As<Brask::Core::Animations::IAnimatorStateAwaiter<PlayerState>>();
    builder.RegisterInstance(router).As<Brask::Core::Animations::IAnimatorRouter<PlayerState>>();
    builder.RegisterInstance(cameras).As<Persons::Players::IPlayerCameraPresenter>();
    builder.RegisterInstance(modes)
        .As<Persons::Players::IPlayerGameplayModePresenter, Persons::Players::IPlayerRunner>();
    builder.RegisterInstance(jumps).As<Brask::Gameplay::IJumpProvider, Brask::Gameplay::IFallPresenter>();
    builder.RegisterInstance(body)
        .As<Persons::Health::IDeathProvider, Persons::Health::IDeathProviderImpl,
            Brask::Gameplay::IVerticalPositionProvider, Persons::Hits::IPersonHitEffectController>();
    builder.RegisterInstance(items).As<Brask::Gameplay::Items::Providers::IItemProvider>();
    builder.RegisterInstance(groundLevel).As<Brask::Gameplay::IGroundLevelProvider>();
    builder.RegisterInstance(rootMotion).As<Brask::Gameplay::IRootMotionSwitcher>();
    builder.RegisterInstance(attacks)
        .As<Persons::Attack::Presenters::ICanAttackImpl, Persons::Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>,
            Persons::Attack::Gaps::IFightingAttackGapAwaiterFactory>();
    // These two have no field in the rig; a test that needs them has to resolve them from the
    // container.
    builder.RegisterInstance(std::make_shared<RigUpgradedDamage>()).As<Persons::Damage::IDamagePerHitFactoryImpl>();
    builder.RegisterInstance(std::make_shared<RigNoDamage>()).As<Persons::Damage::INoDamagePerHitFactory>();
    builder.RegisterInstance(fightSounds)
        .As<Brask::Application::Audio::Controllers::IAudioController<Brask::Gameplay::Audio::FightingSoundKind>>();
    // The three readers look at the same `reached` item and differ only in the type they cast it
    // to.
    RegisterReader<Persons::Enemies::IEnemy>(builder);
    RegisterReader<Persons::Enemies::Hobos::IHobo>(builder);
    RegisterReader<Persons::Enemies::Bosses::Scorpion::IScorpion>(builder);
    builder.RegisterInstance(atmosphere)
        .As<Brask::Application::Audio::Controllers::IAudioController<Brask::Gameplay::Audio::AtmosphereSoundKind>>();
}

template <class T>
void ReactionRig::RegisterReader(DI::ContainerBuilder& builder) {
    // The inner lambda reads `reached` at each call, not at registration, so a test may set or
    // replace the item after Build. Both lambdas hold a plain `this`, so the rig has to outlive
    // any use of the reader.
    builder.RegisterValue<Brask::Core::DI::Instances::ReachedFunc<T>>([this](DI::IResolver&) {
        return Brask::Core::DI::Instances::ReachedFunc<T>(
            [this] { return Brask::Core::Utils::Types::CheckedCast<T>(reached); });
    });
}

// May be called by a test midway and again by TearDown: the container is disposed at most once,
// and before Build there is none to dispose. The enemies' clock is left alone on purpose, so a
// chaser's pending delays outlast the player's scope.
void ReactionRig::DisposeScope() {
    clock->Abandon();
    if (container && !container->IsDisposed()) {
        container->Dispose();
    }
}

std::shared_ptr<Brask::Gameplay::Items::Handling::IItemHandler> ReactionRig::Handler(ItemKind kind) {
    return container->Resolve<ByKey::IItemHandlerFactory>()->Create(kind);
}

std::shared_ptr<Brask::Gameplay::Gaps::IReachedItemGap> ReactionRig::Gap(ItemKind kind) {
    return container->Resolve<ByKey::IReachedItemGapFactory>()->Create(kind);
}

// The chaser runs on enemyClock, and StartChasing puts it into the scope's provider, so Build has
// to come first. The returned pointer is the object the provider was given, ready for the test to
// script or inspect.
std::shared_ptr<RigHoboChaser> ReactionRig::ChasingHobo() {
    auto chaser = std::make_shared<RigHoboChaser>(enemyClock);
    container->Resolve<Deactivation::IChaserProvider<HoboChaser>>()->StartChasing(chaser);
    return chaser;
}

std::shared_ptr<RigScorpionBossChaser> ReactionRig::ChasingScorpionBoss() {
    auto chaser = std::make_shared<RigScorpionBossChaser>(enemyClock);
    container->Resolve<Deactivation::IChaserProvider<ScorpionBossChaser>>()->StartChasing(chaser);
    return chaser;
}

// The order is fixed: the base goes first because Build asks for the current engine, and the rig
// must exist before BuildRig, whose overrides reach it through the `rig` field.
void ReactionFixture::SetUp() {
    EngineFixture::SetUp();
    rig = std::make_unique<ReactionRig>();
    BuildRig();
}

// The rig may be null if set-up stopped early. DisposeScope leaves the enemies' clock running, so
// it is abandoned separately here, and the rig with its scene object is released before the base
// tears down.
void ReactionFixture::TearDown() {
    if (rig) {
        rig->DisposeScope();
        rig->enemyClock->Abandon();
        rig.reset();
    }
    EngineFixture::TearDown();
}

// The item picks its own handler through its kind, so it must not be null. It is not stored in
// `reached`; a test whose services use the readers sets that field itself.
void ReactionFixture::Handle(const std::shared_ptr<PathItems::IItem<>>& item, std::int64_t limitMs) {
    const auto handling = rig->Handler(item->ItemKind())->HandleAsync(item);
    Await(handling, limitMs);
}

}  // namespace Kavu::Testing::Reactions
