/*
 * Decides at each death whether an interstitial is due and keeps that answer for
 * CanShowIntAfterDeath. The count grows until a show succeeds, and only that success sets it back
 * to zero.
 */
#include "app/ads/schedulers/AdsScheduler.h"

#include <utility>

namespace Kavu::Brask::Application::Ads::Schedulers {

AdsScheduler::AdsScheduler(Platform::DI::Func<Settings::IAdsSettings> adsSettingsFunc,
                           std::shared_ptr<Integrations::IAdsIntegration> adsIntegration)
    : _adsSettingsFunc(std::move(adsSettingsFunc)), _adsIntegration(std::move(adsIntegration)) {}

// With a setting of 3, deaths 1 and 2 answer false and death 3 asks the integration. If it is not
// ready, death 4 asks again. A setting of 0 or less answers false without counting.
void AdsScheduler::CountDeathsSinceInt(bool& canShowInt) {
    canShowInt = false;
    const auto intAfterDeath = _adsSettingsFunc()->IntAfterDeath();
    if (intAfterDeath <= 0) {
        _canShowInt = false;
        return;
    }
    ++_deathsSinceLastInt;
    if (_deathsSinceLastInt < intAfterDeath) {
        _canShowInt = false;
        return;
    }
    // Not reset when nothing is ready: every later death asks again.
    canShowInt = _adsIntegration->IsIntReady();
    _canShowInt = canShowInt;
}

Platform::Async::Task<> AdsScheduler::TryShowIntAfterDeathAsync() {
    const bool shown = co_await _adsIntegration->TryShowIntAsync();
    // A show that did not come leaves count and flag as they were, so the interstitial stays due.
    if (shown) {
        _deathsSinceLastInt = 0;
        _canShowInt = false;
    }
}

}  // namespace Kavu::Brask::Application::Ads::Schedulers
