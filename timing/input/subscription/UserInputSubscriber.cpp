/*
 * Forwards canvas clicks to the registered handler once the subscription gate is open. StartAsync
 * enables the canvas and either subscribes at once or waits for the gate's event. A handler has to
 * be registered before the first click arrives.
 */
#include "timing/input/subscription/UserInputSubscriber.h"

#include <utility>

#include "core/utils/logs/KavuException.h"
#include "timing/input/subscription/TapZoneRecord.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Subscription {

UserInputSubscriber::UserInputSubscriber(std::shared_ptr<Controllers::IUserInputController> userInputController,
                                         std::shared_ptr<IUserInputSubscriptionManager> userInputSubscriptionManager)
    : _userInputController(std::move(userInputController)),
      _userInputSubscriptionManager(std::move(userInputSubscriptionManager)) {}

Platform::Async::Task<> UserInputSubscriber::StartAsync(Platform::Async::CancellationToken) {
    _userInputController->SetEnabled(true);
    // The state is checked first because the gate's event is raised once: with the gate already
    // open, waiting for it would never end.
    if (_userInputSubscriptionManager->IsSubscriptionAllowed()) {
        Subscribe();
    } else {
        _allowedSubscription = _userInputSubscriptionManager->SubscriptionAllowed().Subscribe(
            Platform::Engine::BindWeak(this, &UserInputSubscriber::Subscribe));
    }
    return Platform::Async::CompletedTask();
}

void UserInputSubscriber::RegisterUserInputHandler(std::shared_ptr<IUserInputHandler> userInputHandler) {
    _userInputHandler = std::move(userInputHandler);
}

void UserInputSubscriber::Subscribe() {
    // A second subscription would overwrite the stored id, leaving the first listener beyond
    // removal and each click handled twice.
    if (_clickedSubscription != 0) {
        return;
    }
    _clickedSubscription = _userInputController->ButtonClicked().Subscribe(
        Platform::Engine::BindWeak(this, &UserInputSubscriber::UserInputControllerOnButtonClicked));
    RecordTapZoneArmed(*_userInputController, CanvasZone);
}

void UserInputSubscriber::Unsubscribe() {
    _userInputController->ButtonClicked().Unsubscribe(std::exchange(_clickedSubscription, 0));
}

void UserInputSubscriber::Dispose() {
    Unsubscribe();
    // Unsubscribe drops only the click listener, so the one waiting for the gate is removed
    // separately; otherwise a later opening could subscribe a disposed object.
    _userInputSubscriptionManager->SubscriptionAllowed().Unsubscribe(std::exchange(_allowedSubscription, 0));
    _userInputHandler.reset();
}

void UserInputSubscriber::UserInputControllerOnButtonClicked() {
    if (!_userInputHandler) {
        throw Core::Utils::Logs::KavuException(NotRegisteredMessage);
    }
    _userInputHandler->Handle();
}

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Subscription
