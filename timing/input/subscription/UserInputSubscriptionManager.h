/*
 * Holds a one-way gate for user input: a flag that can be asked at any time and an event that
 * marks its opening.
 */
#pragma once

#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "timing/input/subscription/IUserInputSubscriptionManager.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Subscription {

class UserInputSubscriptionManager : public virtual IUserInputSubscriptionManager,
                                     public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IUserInputSubscriptionManager>;

    bool IsSubscriptionAllowed() const override { return _isSubscriptionAllowed; }
    // Raised at most once per instance, so late subscribers must check IsSubscriptionAllowed
    // instead of waiting.
    Platform::Engine::EventView<> SubscriptionAllowed() override {
        return Platform::Engine::EventView(_subscriptionAllowed);
    }
    // A second call does nothing.
    void AllowSubscription() override;

private:
    Platform::Engine::Event<> _subscriptionAllowed;
    // Goes from false to true and is not reset.
    bool _isSubscriptionAllowed = false;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Subscription
