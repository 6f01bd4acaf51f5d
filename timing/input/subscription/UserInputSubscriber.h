#pragma once

#include <memory>

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputContainer.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/input/controllers/IUserInputController.h"
#include "timing/input/subscription/IUserInputSubscriptionManager.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Subscription {

// Carries the canvas's taps to the player's handler, from the gate's opening until Unsubscribe.
class UserInputSubscriber : public virtual IUserInputSubscriber,
                            public virtual Platform::DI::IAsyncStartEntry,
                            public virtual Platform::DI::IDisposable,
                            public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Controllers::IUserInputController>,
                                      std::shared_ptr<IUserInputSubscriptionManager>>;
    using Interfaces =
        Platform::DI::List<IUserInputSubscriber, Platform::DI::IAsyncStartEntry, Platform::DI::IDisposable>;

    static constexpr const char* NotRegisteredMessage =
        "UserInputHandler is not registered. Call RegisterUserInputHandler first.";

    UserInputSubscriber(std::shared_ptr<Controllers::IUserInputController> userInputController,
                        std::shared_ptr<IUserInputSubscriptionManager> userInputSubscriptionManager);

    // Enables the canvas and subscribes to it at once, or as soon as the gate opens.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;
    // Replaces any earlier handler.
    void RegisterUserInputHandler(std::shared_ptr<IUserInputHandler> userInputHandler) override;
    void Unsubscribe() override;
    void Dispose() override;

private:
    void Subscribe();
    void UserInputControllerOnButtonClicked();

    std::shared_ptr<Controllers::IUserInputController> _userInputController;
    std::shared_ptr<IUserInputSubscriptionManager> _userInputSubscriptionManager;
    // May be empty: none until registered.
    std::shared_ptr<IUserInputHandler> _userInputHandler;
    Platform::Engine::SubscriptionId _allowedSubscription = 0;
    // 0 while not subscribed to the canvas, so that a second subscribe or unsubscribe does nothing.
    Platform::Engine::SubscriptionId _clickedSubscription = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Subscription
