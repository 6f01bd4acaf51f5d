/*
 * Keeps a height at or above a movable floor and reports landings. SetVerticalPosition drives it:
 * it clamps and stores the height, then updates the grounded flag and raises the event that
 * completes AwaitGroundedAsync. The other wait polls the stored height instead.
 */
#include "gameplay/positioning/vertical/VerticalPositionProvider.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/utils/types/FloatExtensions.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Vertical {

namespace Async = Platform::Async;
using Core::Utils::Types::FloatExtensions;

namespace {

bool AreEqual(float left, float right) {
    return FloatExtensions::EqualsAsFloat(left, right, FloatExtensions::Tolerance);
}

}  // namespace

void VerticalPositionProvider::SetVerticalPosition(float value) {
    value = std::max(value, _minVerticalPosition);
    // A set within tolerance of the stored height ends here, before the flag or the event is
    // touched.
    if (AreEqual(value, _verticalPosition)) {
        return;
    }
    _verticalPosition = value;
    if (!AreEqual(value, _minVerticalPosition)) {
        _isGrounded = false;
        return;
    }
    if (!_isGrounded) {
        // The landing handlers (level, forces, waits) run while the owner still reads as ungrounded.
        _grounded.Raise();
        _isGrounded = true;
    }
}

void VerticalPositionProvider::SetMinVerticalPosition(float value) {
    if (AreEqual(value, _minVerticalPosition)) {
        return;
    }
    _minVerticalPosition = value;
    _isGrounded = false;
}

Async::Task<> VerticalPositionProvider::AwaitVerticalPositionLessThanAsync(float targetPosition) {
    const float startPosition = _verticalPosition;
    // The height must first differ from where it stood at the call, so a wait begun on the floor
    // does not end at once. The floor is read afresh on each pass: with floor 2 and target 0.5, a
    // height of 2.5 ends the wait.
    while (AreEqual(_verticalPosition, startPosition) ||
           std::fabs(_verticalPosition - _minVerticalPosition) > targetPosition) {
        const auto delay = Async::Delay(PollMilliseconds);
        co_await delay;
    }
}

// Called while already grounded, this waits for the next landing.
Async::Task<> VerticalPositionProvider::AwaitGroundedAsync() {
    Async::CompletionSource<> landed;
    // The id is known only once Subscribe returns, so the handler reads it through shared storage
    // to remove itself after one landing.
    const auto subscription = std::make_shared<Platform::Engine::SubscriptionId>(0);
    // Only this provider's own event calls the handler, so `this` is alive whenever it runs.
    *subscription = _grounded.Subscribe([landed, subscription, this]() mutable {
        _grounded.Unsubscribe(*subscription);
        landed.TrySetResult();
    });
    return landed.GetTask();
}

}  // namespace Kavu::Brask::Gameplay::Vertical
