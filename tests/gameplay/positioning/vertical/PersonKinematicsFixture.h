/*
 * Assembles a person's motion objects in a container scope, mixing production providers with fakes
 * for the path follower, the root-motion switcher and the animation presenter. The scope lists the
 * installers, the installers register singletons, and the fixture adds the scope to a scene object
 * and resolves the interfaces that tests drive and observe. Because the registrations are
 * singletons, what a test resolves is the instance the other objects of the scope work with. The
 * order of registration is part of the setup, since it decides the order of the ticks.
 */
#pragma once

#include <memory>

#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/positioning/horizontal/DepthProvider.h"
#include "gameplay/positioning/horizontal/DistanceProvider.h"
#include "gameplay/positioning/horizontal/HorizontalForcesPresenter.h"
#include "gameplay/positioning/horizontal/HorizontalForcesProvider.h"
#include "gameplay/positioning/horizontal/RotationProvider.h"
#include "gameplay/positioning/horizontal/VelocityProvider.h"
#include "gameplay/positioning/vertical/FallPresenterImpl.h"
#include "gameplay/positioning/vertical/JumpCalculator.h"
#include "gameplay/positioning/vertical/JumpHeightProvider.h"
#include "gameplay/positioning/vertical/JumpProvider.h"
#include "gameplay/positioning/vertical/installations/VerticalForcesInstaller.h"
#include "gameplay/positioning/vertical/installations/VerticalPositionInstaller.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/FakePathFollower.h"
#include "tests/support/fakes/RecordingRootMotionSwitcher.h"
#include "tests/support/fakes/ScriptedAnimationPresenter.h"

namespace Kavu::Testing {

// The path-follower part of a person scope, with a path follower and a root-motion switcher that only record.
class PathFollowerStandInInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // Only the follower and the switcher are replaced here. Rotation, velocity, depth and distance
    // come from the production classes, so a test exercises their own calculations.
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        namespace Horizontal = Brask::Gameplay::Horizontal;
        registrar.RegisterSingleton<FakePathFollower>()
            .RegisterSingleton<RecordingRootMotionSwitcher>()
            .RegisterSingleton<Horizontal::RotationProvider>()
            .RegisterSingleton<Horizontal::VelocityProvider>()
            .RegisterSingleton<Horizontal::DepthProvider>()
            .RegisterSingleton<Horizontal::DistanceProvider>();
    }
};

// What the person recipe adds: the horizontal step, the jump objects and the fall, over a scripted presenter.
class PersonStandInInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // The presenter is the one fake in this group. The fixture resolves it through
    // IAnimationPresenter, so its registration has to keep offering that interface.
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        namespace Horizontal = Brask::Gameplay::Horizontal;
        namespace Vertical = Brask::Gameplay::Vertical;
        registrar.RegisterSingleton<ScriptedAnimationPresenter>()
            .RegisterSingleton<Horizontal::HorizontalForcesProvider>()
            .RegisterSingleton<Horizontal::HorizontalForcesPresenter>()
            .RegisterSingleton<Vertical::JumpHeightProvider>()
            .RegisterSingleton<Vertical::JumpCalculator>()
            .RegisterSingleton<Vertical::JumpProvider>()
            .RegisterSingleton<Vertical::FallPresenterImpl>();
    }
};

// A person scope's kinematics in the order its scope lists them, so that the ticks run in that order.
struct PersonKinematicsScope : public Brask::Core::DI::LifetimeScopes::Scope {
protected:
    // Path providers come first, then forces, then position, and last the jump and fall objects.
    // Moving a line can change whether an object reads a value from this frame or from the one
    // before, which shifts results by a tick while everything still resolves.
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<PathFollowerStandInInstaller>()
            .RegisterInstaller<Brask::Gameplay::Vertical::Installations::VerticalForcesInstaller>()
            .RegisterInstaller<Brask::Gameplay::Vertical::Installations::VerticalPositionInstaller>()
            .RegisterInstaller<PersonStandInInstaller>();
    }
};

// A person standing on floor 0 of storey 0, counting its landings.
class PersonKinematicsFixture : public EngineFixture {
protected:
    // The base setup comes first because the scene is created through the engine. Everything is
    // resolved right after AddComponent, so the scope has to be composed by the time that call
    // returns.
    void SetUp() override {
        EngineFixture::SetUp();
        scope = Engine().CreateScene("Level")->CreateChild("Runner")->AddComponent<PersonKinematicsScope>();
        // The container hands out the interface, and the cast gets back the type with the
        // scripting methods. If another presenter were registered, the cast would give null
        // without throwing, and the trouble would show only at first use.
        presenter = std::dynamic_pointer_cast<ScriptedAnimationPresenter>(
            scope->Resolve<Brask::Core::Animations::Presenters::IAnimationPresenter>());
        height = scope->Resolve<Brask::Gameplay::Vertical::IVerticalPositionProvider>();
        levels = scope->Resolve<Brask::Gameplay::Vertical::IGroundLevelProvider>();
        follower = scope->Resolve<Brask::Gameplay::Vertical::IGroundLevelFollower>();
        velocity = scope->Resolve<Brask::Gameplay::Horizontal::IVelocityProvider>();
        distance = scope->Resolve<Brask::Gameplay::Horizontal::IDistanceProvider>();
        // Subscribed after everything is resolved, so a landing raised during composition is not
        // counted. The handler captures this fixture, which therefore has to outlive the
        // notifications.
        height->Grounded().Subscribe([this] { ++landings; });
    }

    // These pointers share ownership, so the resolved objects stay alive for the whole test even
    // when a test destroys the scene object.
    std::shared_ptr<PersonKinematicsScope> scope;
    std::shared_ptr<ScriptedAnimationPresenter> presenter;
    std::shared_ptr<Brask::Gameplay::Vertical::IVerticalPositionProvider> height;
    std::shared_ptr<Brask::Gameplay::Vertical::IGroundLevelProvider> levels;
    std::shared_ptr<Brask::Gameplay::Vertical::IGroundLevelFollower> follower;
    std::shared_ptr<Brask::Gameplay::Horizontal::IVelocityProvider> velocity;
    std::shared_ptr<Brask::Gameplay::Horizontal::IDistanceProvider> distance;
    // Starts at zero for each test, because the framework builds a new fixture every time. Nothing
    // here resets it, so a test with several jumps compares it with an earlier reading.
    int landings = 0;
};

}  // namespace Kavu::Testing
