/*
 * Provides handlers for a small set of states and two scopes that run them: HandlerScope takes its
 * states from whatever the test registers, AnimatedHandlerScope from a real character. A
 * HandlerSetup component on the same object carries the settings and the recording fakes. While a
 * scope builds, its installers look that component up and register the fakes, the processors and
 * the handlers, so the setup has to be present and filled in by then. The test keeps access to the
 * fakes through the setup and reads their calls from the engine's journal.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "animation/AnimatorStateHandlerAddonsInstaller.h"
#include "animation/handlers/AnimatorStateAddonHandlerProcessor.h"
#include "animation/handlers/AnimatorStateHandler.h"
#include "animation/handlers/AnimatorStateHandlerProcessor.h"
#include "animation/handlers/FallAnimatorStateHandler.h"
#include "animation/handlers/NoRootMotionNoVelocityAnimatorStateHandler.h"
#include "animation/handlers/RootMotionAnimatorStateHandler.h"
#include "animation/handlers/TurnRootMotionAnimatorStateHandler.h"
#include "animation/handlers/addons/ApplyRootMotionDuringStateAddonExecutor.h"
#include "animation/handlers/addons/IEnableDistanceDetectorOnStateStartAddon.h"
#include "animation/handlers/addons/IPlaySoundOnStateStartAddon.h"
#include "animation/handlers/addons/PlaySoundOnStateStartAddonExecutor.h"
#include "core/di/enumerable/EnumerableLazyResolver.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "platform/animation/NameHash.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Component.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "tests/animation/TestCharacter.h"
#include "tests/support/fakes/RecordingKinematics.h"
#include "tests/support/fakes/RecordingRootMotionSwitcher.h"
#include "tests/support/fakes/RecordingSounds.h"

// One handler of each base over a small vocabulary, and the scope that composes them with the processors, the
// executors and recording kinematics and sounds, as a person scope does.
namespace Kavu::Testing::Handlers {

namespace H = Brask::Core::Animations::Handlers;
namespace Addons = Brask::Core::Animations::Handlers::Addons;

// States named as a character's are, so that the router can read their sets.
#define KAVU_HANDLER_TEST_STATE(X) \
    X(IdleSet)                     \
    X(IdleSetQuiet)                \
    X(IdleSetDetect)               \
    X(IdleSetRooted) X(IdleSetFree) X(IdleSetFall) X(IdleSetTurn) X(IdleSetTurnBack) X(IdleSetHooked) X(IdleSetSing)
// A state added here also enters the controller built in MakeAnimated, which walks the enum's
// members. It stays without a handler until a Keyed type lists it, as IdleSet does on purpose of
// the `no handler` case.
KAVU_HASH_ENUM(HandlerState, KAVU_HANDLER_TEST_STATE);

#define KAVU_HANDLER_TEST_SOUND(X) X(Silence, 0) X(Step, 1)
KAVU_ENUM(HandlerSound, std::int32_t, KAVU_HANDLER_TEST_SOUND);

// Gives a handler base its states as template arguments and inherits the base's constructors, so
// the dependencies stay those of the base. Turn, for example, returns IdleSetTurn and
// IdleSetTurnBack, which makes one handler object serve both states.
template <class TBase, HandlerState... States>
class Keyed : public TBase {
public:
    using TBase::TBase;

    std::vector<HandlerState> Keys() const override { return {States...}; }
};

using Quiet = Keyed<H::AnimatorStateHandler<HandlerState>, HandlerState::IdleSetQuiet>;
using Rooted = Keyed<H::RootMotionAnimatorStateHandler<HandlerState>, HandlerState::IdleSetRooted>;
using Free = Keyed<H::NoRootMotionNoVelocityAnimatorStateHandler<HandlerState>, HandlerState::IdleSetFree>;
using Fall = Keyed<H::FallAnimatorStateHandler<HandlerState>, HandlerState::IdleSetFall>;
using Turn = Keyed<H::TurnRootMotionAnimatorStateHandler<HandlerState>, HandlerState::IdleSetTurn,
                   HandlerState::IdleSetTurnBack>;
// Claims a state another handler already lists.
using SecondRooted = Keyed<H::RootMotionAnimatorStateHandler<HandlerState>, HandlerState::IdleSetRooted>;

// A plain handler that also carries an add-on. `Interfaces` names both, so the object can be found
// as a handler and as an add-on.
class Detect : public Keyed<H::AnimatorStateHandler<HandlerState>, HandlerState::IdleSetDetect>,
               public virtual Addons::IEnableDistanceDetectorOnStateStartAddon {
public:
    using Interfaces =
        Platform::DI::List<H::IAnimatorStateHandler<HandlerState>, Addons::IEnableDistanceDetectorOnStateStartAddon>;

    bool EnableDistanceDetectorsOnStateStart() const override { return true; }
};

// Asks for a looping Step sound while its state lasts. The handler just describes the sound;
// without the sound executor nothing is played, and the state still counts as handled.
class Sing : public Keyed<H::AnimatorStateHandler<HandlerState>, HandlerState::IdleSetSing>,
             public virtual Addons::IPlaySoundOnStateStartAddon<HandlerSound> {
public:
    using Interfaces =
        Platform::DI::List<H::IAnimatorStateHandler<HandlerState>, Addons::IPlaySoundOnStateStartAddon<HandlerSound>>;

    HandlerSound SoundKind() const override { return HandlerSound::Step; }
    bool Loop() const override { return true; }
};

// Records its own three operations as `animator Handler <operation>`.
class Hooked : public Keyed<H::RootMotionAnimatorStateHandler<HandlerState>, HandlerState::IdleSetHooked> {
public:
    // These overrides don't call the base, yet the root motion lines still appear for this state.
    // Those calls come from the add-on executor and not from the three operations, so overriding
    // them doesn't turn root motion off.
    void HandleStateStarted() override { Write("HandleStateStarted"); }
    void HandleStateFinished() override { Write("HandleStateFinished"); }
    void HandleStateAnimationFinished() override { Write("HandleStateAnimationFinished"); }

private:
    // Writes to the engine that is current at the time of the call, so the handler needs no
    // reference to it.
    static void Write(const char* operation) {
        Platform::Engine::HeadlessEngine::Current().Record("animator", "Handler", operation);
    }
};

// What a test gives its character's scope, written before activation like any content setting.
struct HandlerScopeSettings {
    // The root-motion and sound executors; the common executors are always there.
    bool rootMotionAndSoundExecutors = true;
    // Registers a second handler for IdleSetRooted, which makes the lookup of handlers fail for
    // the other states too.
    bool duplicateKey = false;
};

// Created together with the setup and later registered as instances, so the test and the handlers
// work on the same objects. A test can thus set the velocity or fail the sound directly.
struct HandlerServices {
    std::shared_ptr<RecordingVelocityProvider> velocity = std::make_shared<RecordingVelocityProvider>();
    std::shared_ptr<RecordingRotationProvider> rotation = std::make_shared<RecordingRotationProvider>();
    std::shared_ptr<RecordingAudioController<HandlerSound>> audio =
        std::make_shared<RecordingAudioController<HandlerSound>>();
};

// The test's settings and fakes, on the character's object beside its scope, written before activation.
class HandlerSetup : public Platform::Engine::Component {
public:
    // Read once, while the scope builds; a change after that has no effect on what is registered.
    HandlerScopeSettings settings;
    HandlerServices services;
    // Registers what reports the states, when the scope does not: a scripted provider.
    std::function<void(Platform::DI::ContainerBuilder&)> registerStates;
};

// Registers the handlers, the processors and the fakes.
class HandlerInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

// Kept apart from HandlerInstaller so that a scope can leave both executors out through one
// setting while its handlers stay the same.
class HandlerExecutorsInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Addons::ApplyRootMotionDuringStateAddonExecutor>()
            .RegisterSingleton<Addons::PlaySoundOnStateStartAddonExecutor<HandlerSound>>();
    }
};

// The installers of the handlers, after whatever a scope lists first.
inline void RegisterHandlerInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar,
                                      const HandlerSetup& setup) {
    registrar.RegisterInstaller<Brask::Core::Animations::AnimatorStateHandlerAddonsInstaller>();
    // With the flag off, a rooted state still sets velocity 0 and is reported as handled, but root
    // motion isn't switched.
    if (setup.settings.rootMotionAndSoundExecutors) {
        registrar.RegisterInstaller<HandlerExecutorsInstaller>();
    }
    registrar.RegisterInstaller<HandlerInstaller>();
}

// A scope of handlers alone, fed by whatever `registerStates` registers.
class HandlerScope : public Brask::Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Dereferenced without a check, so the object must carry a HandlerSetup before the scope
        // builds.
        RegisterHandlerInstallers(registrar, *SceneObject().FindComponent<HandlerSetup>());
    }
};

// A whole character: the animation framework reports the animator's states to the handlers.
class AnimatedHandlerScope : public Animations::CharacterScope<HandlerState> {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // Brings in the framework, including the provider that reports the animator's states.
        // Without this call nothing would feed the handlers unless the test set `registerStates`.
        CharacterScope::RegisterInstallers(registrar);
        RegisterHandlerInstallers(registrar, *SceneObject().FindComponent<HandlerSetup>());
    }
};

// Defined outside the class in a header, so it has to be inline; otherwise two sources including
// it would each define it.
inline void HandlerInstaller::RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    auto& builder = InstallerBuilder();
    const auto setup = InstallerTransform().SceneObject().FindComponent<HandlerSetup>();
    builder.RegisterInstance(setup->services.velocity).AsInterfaces();
    builder.RegisterInstance(setup->services.rotation).AsInterfaces();
    builder.RegisterInstance(setup->services.audio).AsInterfaces();
    // This switcher and the sound controller below are not kept in HandlerServices, so a test sees
    // them just through their journal lines.
    builder.RegisterInstance(std::make_shared<RecordingRootMotionSwitcher>()).AsInterfaces();
    builder.RegisterInstance(std::make_shared<RecordingAnimationSoundController>()).AsInterfaces();
    // The eight handlers cover nine of the ten states, since Turn lists two; IdleSet is left
    // without one. The enumerable resolver is registered for the handler interface they share, so
    // a new handler needs just its own line here.
    registrar.RegisterSingleton<H::AnimatorStateAddonHandlerProcessor<HandlerState>>()
        .RegisterSingleton<H::AnimatorStateHandlerProcessor<HandlerState>>()
        .RegisterSingleton<
            Brask::Core::DI::Enumerable::EnumerableLazyResolver<H::IAnimatorStateHandler<HandlerState>>>()
        .RegisterSingleton<Quiet>()
        .RegisterSingleton<Detect>()
        .RegisterSingleton<Rooted>()
        .RegisterSingleton<Free>()
        .RegisterSingleton<Fall>()
        .RegisterSingleton<Turn>()
        .RegisterSingleton<Hooked>()
        .RegisterSingleton<Sing>();
    // SecondRooted and Rooted are aliases of the same type, so this registers that type a second
    // time. Both registrations yield a handler whose key is IdleSetRooted, and that causes the
    // duplicate key error.
    if (setup->settings.duplicateKey) {
        registrar.RegisterSingleton<SecondRooted>();
    }
    // An empty std::function throws when called, and it is empty whenever the scope brings its own
    // state provider.
    if (setup->registerStates) {
        setup->registerStates(builder);
    }
}

}  // namespace Kavu::Testing::Handlers
