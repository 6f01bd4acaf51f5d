/*
 * Strikes on a timer through the controller, from the start until disposal cancels the token that
 * the loop was given.
 */
#include "scenes/hospital_street/thunder_and_lightning/presenters/ThunderAndLightningPresenter.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::HospitalStreet::ThunderAndLightning::Presenters {

namespace Async = Platform::Async;

ThunderAndLightningPresenter::ThunderAndLightningPresenter(
    std::shared_ptr<Controllers::IThunderAndLightningController> thunderAndLightningController)
    : _thunderAndLightningController(std::move(thunderAndLightningController)) {}

Async::Task<> ThunderAndLightningPresenter::StartAsync(Async::CancellationToken) {
    _cancellationTokenSource = Async::CancellationSource();
    return StrikeLoopAsync(_cancellationTokenSource.Token());
}

Async::Task<> ThunderAndLightningPresenter::StrikeLoopAsync(Async::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // The wait stands before the strike, so at 1500 ms the strikes fall at about 1500, 3000
        // and 4500 ms. The token goes into the wait so that a cancel does not have to sit out the
        // interval.
        co_await Async::Delay(StrikeIntervalMs, token);
        _thunderAndLightningController->StartThunder();
    }
}

void ThunderAndLightningPresenter::Dispose() {
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource.Dispose();
}

}  // namespace Kavu::Brask::HospitalStreet::ThunderAndLightning::Presenters
