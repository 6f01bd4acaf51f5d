/*
 * Registers the parts of the hub character with the container: its controllers through one
 * registrar and its singletons through the other.
 */
#pragma once

#include "animation/KavuAnimator.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/positioning/SafeSpaceRootMotionController.h"
#include "platform/animation/Animator.h"
#include "scenes/safe_spaces/players/CanController.h"
#include "scenes/safe_spaces/players/SafeSpacePlayerPresenter.h"

namespace Kavu::Brask::SafeSpaces::Players {

class SafeSpacePlayerInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // The animator is registered as its own type, while CanController names ICanController in its
    // Interfaces list.
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterControllerAsSelf<Platform::Animation::Animator>()
            .RegisterController<Gameplay::SafeSpaceRootMotionController>()
            .RegisterController<CanController>();
    }
    // SafeSpacePlayerPresenter is registered here as a singleton, beside the animator wrapper, not
    // as a controller.
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Core::Animations::KavuAnimator<>>().RegisterSingleton<SafeSpacePlayerPresenter>();
    }
};

}  // namespace Kavu::Brask::SafeSpaces::Players
