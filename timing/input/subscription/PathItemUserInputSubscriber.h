#pragma once

#include <memory>

#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/input/controllers/IUserInputController.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Subscription {

// Carries one tap on a clickable item to the handler: each registration arms it, the first tap disarms it.
class PathItemUserInputSubscriber : public virtual IUserInputSubscriber,
                                    public virtual Platform::DI::IDisposable,
                                    public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Controllers::IUserInputController>>;
    using Interfaces = Platform::DI::List<IUserInputSubscriber, Platform::DI::IDisposable>;

    explicit PathItemUserInputSubscriber(std::shared_ptr<Controllers::IUserInputController> userInputController);

    void RegisterUserInputHandler(std::shared_ptr<IUserInputHandler> userInputHandler) override;
    // Not supported: an item disarms itself at its tap. Throws NotImplementedError.
    void Unsubscribe() override;
    void Dispose() override;

private:
    void UserInputControllerOnButtonClicked();

    std::shared_ptr<Controllers::IUserInputController> _userInputController;
    // May be empty: none until registered.
    std::shared_ptr<IUserInputHandler> _userInputHandler;
    // 0 while disarmed.
    Platform::Engine::SubscriptionId _clickedSubscription = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Subscription
