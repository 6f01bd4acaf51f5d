/*
 * Turns an interaction with a hydrant into its break, passing the work to the animation presenter
 * and the water controller.
 */
#include "gameplay/items/hydrants/presenters/HydrantPresenter.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Hydrants::Presenters {

HydrantPresenter::HydrantPresenter(std::shared_ptr<Animations::IHydrantAnimationPresenter> hydrantAnimationPresenter,
                                   std::shared_ptr<Controllers::IHydrantController> hydrantController)
    : _hydrantAnimationPresenter(std::move(hydrantAnimationPresenter)),
      _hydrantController(std::move(hydrantController)) {}

void HydrantPresenter::TurnOffWater() {
    _hydrantController->TurnOffWater();
}

Platform::Async::Task<> HydrantPresenter::InteractAsync() {
    // The side is handed over only now, so a SetBackwardDirection call after this point leaves
    // this break as it is.
    _hydrantController->SetBackwardDirection(_backwardDirection);
    _hydrantAnimationPresenter->StartBreakAnimation();
    _hydrantController->TurnOnWater();
    _broken.Raise();
    // Complete at once: the caller does not wait for the animation.
    return Platform::Async::CompletedTask();
}

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::Presenters
