/*
 * Links the girl's placing on the path to her handling loop: starting subscribes, each placing
 * event launches a pass, and disposal unsubscribes. Both ends of the subscription use the same
 * presenter and the stored id.
 */
#include "scenes/hospital_street/persons/girls/presenters/GirlPresenter.h"

#include <utility>

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Presenters {

GirlPresenter::GirlPresenter(std::shared_ptr<Gameplay::Items::Handling::IHandlerProcessor> handlerProcessor,
                             std::shared_ptr<Gameplay::IPositionablePresenter> positionablePresenter)
    : _handlerProcessor(std::move(handlerProcessor)), _positionablePresenter(std::move(positionablePresenter)) {}

Platform::Async::Task<> GirlPresenter::StartAsync(Platform::Async::CancellationToken) {
    // Only one id is kept, so StartAsync is to run once per presenter; after a second run Dispose
    // could remove only the later subscription.
    _positionedOnPathSubscription = _positionablePresenter->PositionedOnPath().Subscribe(
        Platform::Engine::BindWeak(this, &GirlPresenter::OnPositionedOnPath));
    return Platform::Async::CompletedTask();
}

void GirlPresenter::Dispose() {
    _positionablePresenter->PositionedOnPath().Unsubscribe(_positionedOnPathSubscription);
}

void GirlPresenter::OnPositionedOnPath() {
    // The event handler returns void and cannot await, so the pass is let go and runs on after the
    // event returns.
    _handlerProcessor->AwaitNextItemPassedAsync().Forget();
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Presenters
