/*
 * Forwards ad calls to the network integration, which it looks up on first use and then keeps.
 * Until one can be reached, showing and readiness both answer false. It also relays the network's
 * shown event to its own listeners, logging it first.
 */
#include "app/ads/integrations/AdsIntegration.h"

#include <utility>

namespace Kavu::Brask::Application::Ads::Integrations {

AdsIntegration::AdsIntegration(Core::DI::Instances::TryFunc<IAdsIntegration> adsIntegrationFunc,
                               std::shared_ptr<Analytics::Ads::IAdsAnalyticsLogger> adsAnalyticsLogger)
    : _adsIntegrationFunc(std::move(adsIntegrationFunc)), _adsAnalyticsLogger(std::move(adsAnalyticsLogger)) {}

Platform::Async::Task<bool> AdsIntegration::TryShowIntAsync() {
    const auto integration = Reach();
    if (!integration) {
        return Platform::Async::FromResult(false);
    }
    return integration->TryShowIntAsync();
}

bool AdsIntegration::IsIntReady() {
    const auto integration = Reach();
    return integration && integration->IsIntReady();
}

// The subscription exists only once an integration was reached, so there is nothing to undo
// otherwise.
void AdsIntegration::Dispose() {
    if (_integration) {
        _integration->IntShown().Unsubscribe(_intShownSubscription);
        _integration.reset();
    }
}

std::shared_ptr<IAdsIntegration> AdsIntegration::Reach() {
    if (_integration) {
        return _integration;
    }
    std::shared_ptr<IAdsIntegration> integration;
    // A failed lookup is not remembered, so the next call tries again.
    if (!_adsIntegrationFunc.TryCreate(integration)) {
        return nullptr;
    }
    // Kept so that the subscription below is made once per integration; subscribing on every call
    // would log and raise each shown ad several times.
    _integration = integration;
    _intShownSubscription =
        _integration->IntShown().Subscribe(Platform::Engine::BindWeak(this, &AdsIntegration::OnIntShown));
    return _integration;
}

void AdsIntegration::OnIntShown() {
    _adsAnalyticsLogger->LogIntStart();
    _intShown.Raise();
}

}  // namespace Kavu::Brask::Application::Ads::Integrations
