/*
 * Registers a hydrant's parts with the container: the scene's components as controllers, the plain
 * objects as singletons. The hydrant path item is not registered itself; HydrantFactory is.
 */
#pragma once

#include "animation/KavuAnimator.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/hydrants/animations/HydrantAnimationPresenter.h"
#include "gameplay/items/hydrants/controllers/HydrantController.h"
#include "gameplay/items/hydrants/path_items/HydrantFactory.h"
#include "gameplay/items/hydrants/presenters/HydrantPresenter.h"
#include "platform/animation/Animator.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::Installations {

// The hydrant's animator and controller, and its own services.
class HydrantInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // The engine's Animator is registered under its own type, while HydrantController names the
    // interface it serves in its Interfaces list.
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterControllerAsSelf<Platform::Animation::Animator>()
            .RegisterController<Controllers::HydrantController>();
    }

    // HydrantAnimationPresenter asks for an IKavuAnimator<>, so KavuAnimator<> has to be
    // registered along with it.
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Core::Animations::KavuAnimator<>>()
            .RegisterSingleton<Animations::HydrantAnimationPresenter>()
            .RegisterSingleton<Presenters::HydrantPresenter>()
            .RegisterSingleton<PathItems::HydrantFactory>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::Installations
