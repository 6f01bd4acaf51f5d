#pragma once

#include <memory>

#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/positioning/DepthProvider.h"
#include "gameplay/positioning/DistanceProvider.h"
#include "gameplay/positioning/FallPresenterImpl.h"
#include "gameplay/positioning/HorizontalForcesPresenter.h"
#include "gameplay/positioning/HorizontalForcesProvider.h"
#include "gameplay/positioning/JumpCalculator.h"
#include "gameplay/positioning/JumpHeightProvider.h"
#include "gameplay/positioning/JumpProvider.h"
#include "gameplay/positioning/RotationProvider.h"
#include "gameplay/positioning/VelocityProvider.h"
#include "gameplay/positioning/VerticalForcesInstaller.h"
#include "gameplay/positioning/VerticalPositionInstaller.h"
#include "gameplay/positioning/gaps/GapCalculatorImpl.h"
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
    // The follower and the switcher are listed ahead of the providers, and the scope installs this
    // group first, so a singleton added here also comes before the vertical, jump and fall
    // objects.
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<FakePathFollower>()
            .RegisterSingleton<RecordingRootMotionSwitcher>()
            .RegisterSingleton<Brask::Gameplay::RotationProvider>()
            .RegisterSingleton<Brask::Gameplay::Gaps::GapCalculatorImpl>()
            .RegisterSingleton<Brask::Gameplay::VelocityProvider>()
            .RegisterSingleton<Brask::Gameplay::DepthProvider>()
            .RegisterSingleton<Brask::Gameplay::DistanceProvider>();
    }
};

// What the person recipe adds: the horizontal step, the jump objects and the fall, over a scripted presenter.
class PersonStandInInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // Horizontal forces are listed before the jump objects and the fall closes the chain. Moving
    // an entry changes the order that the scope's ticks depend on.
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<ScriptedAnimationPresenter>()
            .RegisterSingleton<Brask::Gameplay::HorizontalForcesProvider>()
            .RegisterSingleton<Brask::Gameplay::HorizontalForcesPresenter>()
            .RegisterSingleton<Brask::Gameplay::JumpHeightProvider>()
            .RegisterSingleton<Brask::Gameplay::JumpCalculator>()
            .RegisterSingleton<Brask::Gameplay::JumpProvider>()
            .RegisterSingleton<Brask::Gameplay::FallPresenterImpl>();
    }
};

// A person scope's kinematics in the order its scope lists them, so that the ticks run in that order.
struct PersonKinematicsScope : public Brask::Core::DI::LifetimeScopes::Scope {
protected:
    // Vertical forces go in before the vertical position, and the jump and fall objects after
    // both. A new installer has to be placed where its ticks belong, not simply appended.
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<PathFollowerStandInInstaller>()
            .RegisterInstaller<Brask::Gameplay::VerticalForcesInstaller>()
            .RegisterInstaller<Brask::Gameplay::VerticalPositionInstaller>()
            .RegisterInstaller<PersonStandInInstaller>();
    }
};

// A person standing on floor 0 of storey 0, counting its landings.
class PersonKinematicsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The scope is resolved from straight after AddComponent, with no frame run in between, so
        // its container has to be ready by the time that call returns.
        scope = Engine().CreateScene("Level")->CreateChild("Runner")->AddComponent<PersonKinematicsScope>();
        // Resolved by interface, then cast to the scripted type so that tests can reach its extra
        // controls. The pointer is null if the scope ever registers another presenter.
        presenter = std::dynamic_pointer_cast<ScriptedAnimationPresenter>(
            scope->Resolve<Brask::Core::Animations::Presenters::IAnimationPresenter>());
        height = scope->Resolve<Brask::Gameplay::IVerticalPositionProvider>();
        levels = scope->Resolve<Brask::Gameplay::IGroundLevelProvider>();
        follower = scope->Resolve<Brask::Gameplay::IGroundLevelFollower>();
        velocity = scope->Resolve<Brask::Gameplay::IVelocityProvider>();
        distance = scope->Resolve<Brask::Gameplay::IDistanceProvider>();
        // Subscribed last, so a landing raised while the scope was being built is not counted and
        // tests start from zero.
        height->Grounded().Subscribe([this] { ++landings; });
    }

    std::shared_ptr<PersonKinematicsScope> scope;
    std::shared_ptr<ScriptedAnimationPresenter> presenter;
    std::shared_ptr<Brask::Gameplay::IVerticalPositionProvider> height;
    std::shared_ptr<Brask::Gameplay::IGroundLevelProvider> levels;
    std::shared_ptr<Brask::Gameplay::IGroundLevelFollower> follower;
    std::shared_ptr<Brask::Gameplay::IVelocityProvider> velocity;
    std::shared_ptr<Brask::Gameplay::IDistanceProvider> distance;
    int landings = 0;
};

}  // namespace Kavu::Testing
