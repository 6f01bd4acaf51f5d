/*
 * Carries the launcher's events to the bar's panel. One subscription to starts lasts from
 * StartAsync to Dispose; the subscriptions to changes and stops last for one shown bar. After the
 * stop, a delayed sequence shows the result, and a cancellation source renewed for each shown bar
 * can end it early.
 */
#include "timing/pendulum/PendulumPresenter.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Presenters {

namespace Async = Platform::Async;
using Platform::Engine::BindWeak;
using Timings::Timing;

PendulumPresenter::PendulumPresenter(std::shared_ptr<Controllers::IPendulumController> pendulumController,
                                     std::shared_ptr<Launchers::IPendulumLauncher> pendulumLauncher)
    : _pendulumController(std::move(pendulumController)), _pendulumLauncher(std::move(pendulumLauncher)) {}

Async::Task<> PendulumPresenter::StartAsync(Async::CancellationToken) {
    // A repeated start keeps the first subscription, so no bar is handled twice.
    if (_startedSubscription == 0) {
        _startedSubscription = _pendulumLauncher->Started().Subscribe(BindWeak(this, &PendulumPresenter::OnStarted));
    }
    return Async::CompletedTask();
}

void PendulumPresenter::Dispose() {
    UnsubscribeFromBar();
    // The exchange zeroes the stored id, so a later call does not pass a stale one.
    _pendulumLauncher->Started().Unsubscribe(std::exchange(_startedSubscription, 0));
    if (_cancellationTokenSource) {
        _cancellationTokenSource->Cancel();
    }
}

void PendulumPresenter::OnStarted(PendulumMode) {
    // A hidden bar that replaced a shown one still running must not be drawn through that bar's subscriptions.
    UnsubscribeFromBar();
    if (_pendulumLauncher->Mode() == PendulumMode::Invisible) {
        return;
    }
    // Only a shown bar gets this far, so a hidden one lets an earlier result finish its display.
    if (_cancellationTokenSource) {
        _cancellationTokenSource->Cancel();
    }
    // A cancelled source stays cancelled, so the new bar needs its own.
    _cancellationTokenSource.emplace();
    _changedSubscription = _pendulumLauncher->Changed().Subscribe(BindWeak(this, &PendulumPresenter::OnChanged));
    _stoppedSubscription = _pendulumLauncher->Stopped().Subscribe(BindWeak(this, &PendulumPresenter::OnStopped));
    _pendulumController->SetPercentOfPeriods(_pendulumLauncher->PendulumTimings());
}

void PendulumPresenter::OnChanged(std::int32_t percent) {
    _pendulumController->SetValue(percent);
}

void PendulumPresenter::OnStopped(Timing timing) {
    UnsubscribeFromBar();
    _pendulumController->StopPunchAsync().Forget();
    // The source exists here, because the stop handler is subscribed only after it is created.
    ShowResultAsync(timing, _cancellationTokenSource->Token()).Forget();
}

void PendulumPresenter::UnsubscribeFromBar() {
    _pendulumLauncher->Changed().Unsubscribe(std::exchange(_changedSubscription, 0));
    _pendulumLauncher->Stopped().Unsubscribe(std::exchange(_stoppedSubscription, 0));
}

Async::Task<> PendulumPresenter::ShowResultAsync(Timing timing, Async::CancellationToken token) {
    // The token reaches only the two delays; fades are not given it. An undisturbed display takes
    // about 2.1 seconds: 0.5 waiting, 0.4 for two fades, 1.0 reading time and 0.2 fading out.
    co_await Async::Delay(ShowTextDelayMilliseconds, token);
    co_await _pendulumController->SetTextAsync(timing);
    co_await Async::Delay(HideDelayMilliseconds, token);
    co_await _pendulumController->HideAsync();
}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Presenters
