/*
 * Registers what computes a moving item's pose and what applies it to the scene object, together
 * with velocity and gap calculation. The follower's pose reaches the object through the
 * positionable presenter and then the controller.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/positioning/DepthProvider.h"
#include "gameplay/positioning/DistanceProvider.h"
#include "gameplay/positioning/PathFollower.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/positioning/PositionablePresenter.h"
#include "gameplay/positioning/RotationProvider.h"
#include "gameplay/positioning/VelocityProvider.h"
#include "gameplay/positioning/gaps/GapCalculatorImpl.h"

namespace Kavu::Brask::Gameplay {

// A person's path kinematics; its positioned handler is the person's own.
class PathFollowerInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<PositionableController>();
    }
    // PositionablePresenter also injects an IPositionedHandler and an IGroundLevelFollower, and
    // PathFollower an IVerticalPositionProvider. None of these is registered here, so a scope
    // using this installer has to get them from its other registrations.
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<PositionablePresenter>()
            .RegisterSingleton<RotationProvider>()
            .RegisterSingleton<Gaps::GapCalculatorImpl>()
            .RegisterSingleton<VelocityProvider>()
            .RegisterSingleton<DepthProvider>()
            .RegisterSingleton<DistanceProvider>()
            .RegisterSingleton<PathFollower>();
    }
};

}  // namespace Kavu::Brask::Gameplay
