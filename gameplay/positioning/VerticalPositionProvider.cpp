/*
 * Keeps the owner's height at or above a floor, decides when it is grounded, and lets callers wait
 * for a landing or a height. SetVerticalPosition detects the landing and raises Grounded; each
 * landing wait is a handler of that event that removes and completes itself. A wait leaves the
 * list either by landing or by Dispose, which cancels it.
 */
#include "gameplay/positioning/VerticalPositionProvider.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/utils/types/FloatExtensions.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay {

namespace Async = Platform::Async;
using Core::Utils::Types::FloatExtensions;

namespace {

bool AreEqual(float left, float right) {
    return FloatExtensions::EqualsAsFloat(left, right, FloatExtensions::Tolerance);
}

}  // namespace

void VerticalPositionProvider::SetVerticalPosition(float value) {
    // A step that would pass the floor ends exactly on it: with a floor of 1, a set to 0.4 stores
    // 1.
    value = std::max(value, _minVerticalPosition);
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
    // The height itself is not touched here; a raised floor lifts the owner only at the next
    // SetVerticalPosition.
    _isGrounded = false;
}

Async::Task<> VerticalPositionProvider::AwaitVerticalPositionLessThanAsync(float targetPosition) {
    const float startPosition = _verticalPosition;
    // The height must have left its starting value as well as be near the floor, so a wait begun
    // on the ground does not end at once. From floor 0 with a target of 0.5, a poll at 0.8 goes on
    // waiting and one at 0.4 ends it.
    while (AreEqual(_verticalPosition, startPosition) ||
           std::fabs(_verticalPosition - _minVerticalPosition) > targetPosition) {
        const auto delay = Async::Delay(PollMilliseconds);
        co_await delay;
    }
}

Async::Task<> VerticalPositionProvider::AwaitGroundedAsync() {
    // The handler finds its entry by this key, because the subscription id is not known until
    // Subscribe has returned. An owner that is already grounded still waits for the next landing.
    const auto key = ++_lastGroundedWaitKey;
    // Only this provider's own event calls the handler, so `this` is alive whenever it runs.
    const auto subscription = _grounded.Subscribe([this, key] { OnGroundedWait(key); });
    _groundedWaits.push_back(GroundedWait{.key = key, .subscription = subscription, .landed = {}});
    return _groundedWaits.back().landed.GetTask();
}

void VerticalPositionProvider::Dispose() {
    // Working on a moved-out list lets a resumed waiter change _groundedWaits without disturbing
    // the loop.
    auto waits = std::move(_groundedWaits);
    _groundedWaits.clear();
    for (auto& wait : waits) {
        _grounded.Unsubscribe(wait.subscription);
        wait.landed.TrySetCanceled();
    }
}

void VerticalPositionProvider::OnGroundedWait(std::uint64_t key) {
    const auto found = std::find_if(_groundedWaits.begin(), _groundedWaits.end(),
                                    [key](const GroundedWait& wait) { return wait.key == key; });
    if (found == _groundedWaits.end()) {
        return;
    }
    // Taken out first, because the erase destroys the entry that holds it.
    auto landed = found->landed;
    _grounded.Unsubscribe(found->subscription);
    _groundedWaits.erase(found);
    // Last: the awaiter resumes inline and may wait for the next landing at once.
    landed.TrySetResult();
}

}  // namespace Kavu::Brask::Gameplay
