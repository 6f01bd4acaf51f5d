/*
 * Turns the network's events into one awaitable result per show. TryShowIntAsync sets up a
 * completion source and a time limit and starts the show; a close settles it with true, the limit
 * with false, and Dispose cancels it. Whichever comes first decides, because the Try calls leave a
 * settled result alone. The show-succeeded event is only passed on as IntShown and does not touch
 * the result.
 */
#include "app/ads/integrations/ad_network/AdNetworkIntegration.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Application::Ads::Integrations::AdNetwork {

namespace Async = Kavu::Platform::Async;
using Platform::Engine::BindWeak;

// Subscribes once make_shared has returned, when a shared_ptr already owns the object. An
// integration made through the constructor alone hears nothing from the network.
std::shared_ptr<AdNetworkIntegration> AdNetworkIntegration::Create(std::shared_ptr<Platform::Sdk::IAdNetwork> network) {
    auto integration = std::make_shared<AdNetworkIntegration>(std::move(network));
    auto* self = integration.get();
    self->_closedSubscription =
        self->_network->InterstitialClosed().Subscribe(BindWeak(self, &AdNetworkIntegration::OnInterstitialClosed));
    self->_showSucceededSubscription = self->_network->InterstitialShowSucceeded().Subscribe(
        BindWeak(self, &AdNetworkIntegration::OnInterstitialShowSucceeded));
    return integration;
}

AdNetworkIntegration::AdNetworkIntegration(std::shared_ptr<Platform::Sdk::IAdNetwork> network)
    : _network(std::move(network)) {}

bool AdNetworkIntegration::IsIntReady() {
    return _network->IsInterstitialReady();
}

Async::Task<bool> AdNetworkIntegration::TryShowIntAsync() {
    if (_completionSource && !_completionSource->IsCompleted()) {
        return _completionSource->GetTask();
    }
    if (!IsIntReady()) {
        return Async::FromResult(false);
    }
    Async::CompletionSource<bool> show;
    _completionSource = show;
    // Each show needs a fresh source: a close cancels the former one, and a cancelled token would
    // not hold the new limit for its full time.
    _showTimeLimit = Async::CancellationSource();
    _network->ShowInterstitial();
    _network->LoadInterstitial();
    // The limit works on the show and token it is given, not on the members, which the next show
    // replaces.
    LimitingShow(show, _showTimeLimit.Token()).Forget();
    return show.GetTask();
}

void AdNetworkIntegration::Dispose() {
    _network->InterstitialClosed().Unsubscribe(_closedSubscription);
    _network->InterstitialShowSucceeded().Unsubscribe(_showSucceededSubscription);
    _showTimeLimit.Cancel();
    if (_completionSource) {
        _completionSource->TrySetCanceled();
    }
}

void AdNetworkIntegration::OnInterstitialClosed() {
    // Before the first show there is no result to settle.
    if (!_completionSource) {
        return;
    }
    _showTimeLimit.Cancel();
    _completionSource->TrySetResult(true);
}

void AdNetworkIntegration::OnInterstitialShowSucceeded() {
    _intShown.Raise();
}

Async::Task<> AdNetworkIntegration::LimitingShow(Async::CompletionSource<bool> show, Async::CancellationToken token) {
    co_await Async::Delay(ShowTimeLimitMs, token);
    show.TrySetResult(false);
}

}  // namespace Kavu::Brask::Application::Ads::Integrations::AdNetwork
