/*
 * Holds the death count and the last decision for one integration. Callers count a death first,
 * then may read the decision as often as they like, and then ask for the show; reading changes
 * nothing and costs no call to the network.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/ads/integrations/IAdsIntegration.h"
#include "app/ads/schedulers/IAdsScheduler.h"
#include "app/ads/settings/IAdsSettings.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Ads::Schedulers {

class AdsScheduler : public virtual IAdsScheduler, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IAdsScheduler>;

    AdsScheduler(Platform::DI::Func<Settings::IAdsSettings> adsSettingsFunc,
                 std::shared_ptr<Integrations::IAdsIntegration> adsIntegration);

    Platform::Async::Task<> TryShowIntAfterDeathAsync() override;
    bool CanShowIntAfterDeath() override { return _canShowInt; }
    void CountDeathsSinceInt(bool& canShowInt) override;

private:
    Platform::DI::Func<Settings::IAdsSettings> _adsSettingsFunc;
    std::shared_ptr<Integrations::IAdsIntegration> _adsIntegration;
    // Deaths since the last successful show. It may exceed the setting while no interstitial is
    // ready.
    std::int32_t _deathsSinceLastInt = 0;
    // The answer given at the last counted death, or false since a successful show.
    bool _canShowInt = false;
};

}  // namespace Kavu::Brask::Application::Ads::Schedulers
