/*
 * Opens the gate for user input a single time.
 */
#include "timing/input/subscription/UserInputSubscriptionManager.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Subscription {

void UserInputSubscriptionManager::AllowSubscription() {
    if (_isSubscriptionAllowed) {
        return;
    }
    // Set before raising, so handlers that ask already see it open.
    _isSubscriptionAllowed = true;
    _subscriptionAllowed.Raise();
}

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Subscription
