/*
 * Registers what a prop's scope needs: the controllers in the first override, the services in the
 * second. The types meet through their constructor arguments: PropFactory takes the presenter and
 * hands it to the prop, while PropPresenter takes the controllers of the prop and of its key, and
 * the key's animation. PropScope adds this installer beside those for moving, falling and input.
 */
#pragma once

#include "animation/KavuAnimator.h"
#include "app/scores/CanShowScoreImpl.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/props/PropAward.h"
#include "gameplay/items/props/controllers/PropController.h"
#include "gameplay/items/props/path_items/PropFactory.h"
#include "gameplay/items/props/presenters/PropPresenter.h"
#include "gameplay/items/rust_keys/animations/RustKeyAnimationPresenter.h"
#include "gameplay/items/rust_keys/controllers/RustKeyController.h"
#include "platform/animation/Animator.h"

namespace Kavu::Brask::Gameplay::Items::Props::Installations {

// The prop's controllers, the animator that swings its key, and the prop's own services.
class PropInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Controllers::PropController>()
            .RegisterController<RustKeys::Controllers::RustKeyController>()
            .RegisterControllerAsSelf<Platform::Animation::Animator>();
    }

    // The sound controller and the cancellation token that PropPresenter takes are not registered
    // here, so the scope has to get them from elsewhere.
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Core::Animations::KavuAnimator<>>()
            .RegisterSingleton<PathItems::PropFactory>()
            .RegisterSingleton<RustKeys::Animations::RustKeyAnimationPresenter>()
            .RegisterSingleton<Presenters::PropPresenter>()
            .RegisterSingleton<Score::PropAward>()
            .RegisterSingleton<Application::Scores::CanShowScoreImpl>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Props::Installations
