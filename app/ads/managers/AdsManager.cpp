/*
 * Brings the ads up in one pass: the factory makes an integration, a scheduler is built around it,
 * and the setter publishes it for others to reach. From then on the scheduler calls are forwarded.
 * Until then each of them gives a neutral answer, so callers need not know whether ads are
 * enabled.
 */
#include "app/ads/managers/AdsManager.h"

#include <utility>

namespace Kavu::Brask::Application::Ads::Managers {

AdsManager::AdsManager(
    std::shared_ptr<Integrations::IAdsIntegrationFactory> adsIntegrationFactory,
    std::shared_ptr<Core::DI::Instances::IInstanceSetter<Integrations::IAdsIntegration>> adsIntegrationSetter,
    Platform::DI::Func<Settings::IAdsSettings> adsSettingsFunc)
    : _adsIntegrationFactory(std::move(adsIntegrationFactory)),
      _adsIntegrationSetter(std::move(adsIntegrationSetter)),
      _adsSettingsFunc(std::move(adsSettingsFunc)) {}

Platform::Async::Task<> AdsManager::EnableAdsAsync() {
    if (_enabledAds) {
        co_return;
    }
    auto integration = co_await _adsIntegrationFactory->CreateAsync();
    _adsScheduler = std::make_shared<Schedulers::AdsScheduler>(_adsSettingsFunc, integration);
    _adsIntegrationSetter->Set(integration);
    // Set last: if the creation fails with an exception, the flag stays false and a later call
    // tries again.
    _enabledAds = true;
}

Platform::Async::Task<> AdsManager::TryShowIntAfterDeathAsync() {
    if (!_adsScheduler) {
        return Platform::Async::CompletedTask();
    }
    return _adsScheduler->TryShowIntAfterDeathAsync();
}

bool AdsManager::CanShowIntAfterDeath() {
    return _adsScheduler && _adsScheduler->CanShowIntAfterDeath();
}

// Writes canShowInt on both paths, so the caller's earlier value does not survive.
void AdsManager::CountDeathsSinceInt(bool& canShowInt) {
    if (!_adsScheduler) {
        canShowInt = false;
        return;
    }
    _adsScheduler->CountDeathsSinceInt(canShowInt);
}

}  // namespace Kavu::Brask::Application::Ads::Managers
