/*
 * Forwards a character's commands to the engine animator and turns an integer parameter into a
 * timed pulse. SetParameter raises the parameter and starts a detached coroutine that lowers it
 * again. These coroutines share one cancellation source, which Dispose cancels.
 */
#include "animation/KavuAnimator.h"

#include <utility>

#include "animation/SlowMotionPercentage.h"
#include "platform/async/Waits.h"

namespace Kavu::Brask::Core::Animations {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

// The reset of one pulse. The animator is held weakly: a pulse does not keep a destroyed character's animator.
Task<> ResetParameterAsync(std::weak_ptr<Platform::Animation::Animator> weak, std::int32_t hash,
                           CancellationToken token) {
    co_await Platform::Async::Delay(KavuAnimator<>::ParameterPulseMs, token);
    // The animator can go during the delay in two ways: its last owner releases it, or it stops
    // being alive while still owned, so both are checked before the write.
    const auto animator = weak.lock();
    if (animator && animator->IsAlive()) {
        animator->SetInteger(hash, 0);
    }
}

}  // namespace

KavuAnimator<void>::KavuAnimator(std::shared_ptr<Platform::Animation::Animator> animator)
    : _animator(std::move(animator)) {
    _animator->SetFootStabilisation(true);
    _animator->SetEnabled(false);
}

void KavuAnimator<void>::EnableMirror(bool value) {
    _animator->SetBool(Mirror, value);
}

void KavuAnimator<void>::SetParameter(Generated::Enums::Animators::Parameters::AnimatorParameter parameter) {
    const auto hash = static_cast<std::int32_t>(parameter);
    _animator->SetInteger(hash, 1);
    ResetParameterAsync(_animator, hash, _cancellationTokenSource.Token()).Forget();
}

bool KavuAnimator<void>::Enabled() const {
    return _animator->Enabled();
}

void KavuAnimator<void>::SetEnabled(bool value) {
    _animator->SetEnabled(value);
}

void KavuAnimator<void>::SlowMotion(std::int32_t percentage) {
    ThrowIfSlowMotionPercentageOutOfRange(percentage);
    // A percentage of 25 gives speed 0.25, and 0 holds the animation still.
    _animator->SetSpeed(static_cast<float>(percentage) / 100.0f);
}

void KavuAnimator<void>::FinishSlowMotion() {
    _animator->SetSpeed(1.0f);
}

void KavuAnimator<void>::Dispose() {
    // A repeated Dispose finds the source already cancelled and does nothing.
    if (!_cancellationTokenSource.IsCancellationRequested()) {
        _cancellationTokenSource.Cancel();
    }
}

}  // namespace Kavu::Brask::Core::Animations
