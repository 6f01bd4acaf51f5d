#pragma once

#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Subscription {

// The gate that holds canvas taps back until the gameplay allows them. It starts closed and only opens.
struct IUserInputSubscriptionManager {
    virtual ~IUserInputSubscriptionManager() = default;

    virtual bool IsSubscriptionAllowed() const = 0;
    // Raised once, when the gate opens.
    virtual Platform::Engine::EventView<> SubscriptionAllowed() = 0;
    virtual void AllowSubscription() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Subscription
