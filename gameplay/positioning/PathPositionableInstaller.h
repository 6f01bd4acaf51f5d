/*
 * Registers the pose providers, the follower that combines them and the presenter and controller
 * that put the object there, without velocity or gap calculation.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/positioning/DepthProvider.h"
#include "gameplay/positioning/DistanceProvider.h"
#include "gameplay/positioning/PathFollower.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/positioning/PositionablePresenter.h"
#include "gameplay/positioning/PositionedHandler.h"
#include "gameplay/positioning/RotationProvider.h"

namespace Kavu::Brask::Gameplay {

// An item that stands where it is placed.
class PathPositionableInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<PositionableController>();
    }
    // PositionedHandler completes at once, so the presenter's start goes straight from the first
    // placement to its signal. The vertical position provider that PathFollower injects is not in
    // this list and must come from another installer of the scope.
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<PositionablePresenter>()
            .RegisterSingleton<PositionedHandler>()
            .RegisterSingleton<RotationProvider>()
            .RegisterSingleton<DepthProvider>()
            .RegisterSingleton<DistanceProvider>()
            .RegisterSingleton<PathFollower>();
    }
};

}  // namespace Kavu::Brask::Gameplay
