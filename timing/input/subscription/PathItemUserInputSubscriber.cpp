/*
 * Passes a single tap from an item's controller to the handler registered last. Registration
 * records the zone and subscribes to ButtonClicked; the tap unsubscribes and then calls the
 * handler, so each further tap needs a new registration.
 */
#include "timing/input/subscription/PathItemUserInputSubscriber.h"

#include <utility>

#include "platform/engine/Errors.h"
#include "timing/input/subscription/TapZoneRecord.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Subscription {

PathItemUserInputSubscriber::PathItemUserInputSubscriber(
    std::shared_ptr<Controllers::IUserInputController> userInputController)
    : _userInputController(std::move(userInputController)) {}

void PathItemUserInputSubscriber::RegisterUserInputHandler(std::shared_ptr<IUserInputHandler> userInputHandler) {
    _userInputHandler = std::move(userInputHandler);
    // Comes before the armed check, so a registration that only replaces the handler is recorded
    // as well.
    RecordTapZoneArmed(*_userInputController, ItemZone);
    // Armed already: the newer handler takes the one pending tap, which must not reach two handlers.
    if (_clickedSubscription != 0) {
        return;
    }
    _clickedSubscription = _userInputController->ButtonClicked().Subscribe(
        Platform::Engine::BindWeak(this, &PathItemUserInputSubscriber::UserInputControllerOnButtonClicked));
}

void PathItemUserInputSubscriber::Unsubscribe() {
    throw Platform::Engine::NotImplementedError();
}

void PathItemUserInputSubscriber::Dispose() {
    _userInputController->ButtonClicked().Unsubscribe(std::exchange(_clickedSubscription, 0));
    _userInputHandler.reset();
}

void PathItemUserInputSubscriber::UserInputControllerOnButtonClicked() {
    // Disarmed before the handler runs: if Handle leads to a new registration, that one finds 0
    // and subscribes afresh. In the opposite order its subscription would be removed here.
    _userInputController->ButtonClicked().Unsubscribe(std::exchange(_clickedSubscription, 0));
    _userInputHandler->Handle();
}

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Subscription
