#pragma once

#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Timings::Input {

// The gate that lets screen taps reach the player once it runs; it opens once and stays open.
struct IUserInputSubscriptionManager {
    virtual ~IUserInputSubscriptionManager() = default;

    virtual bool IsSubscriptionAllowed() const = 0;
    virtual Platform::Engine::EventView<> SubscriptionAllowed() = 0;
    virtual void AllowSubscription() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input
