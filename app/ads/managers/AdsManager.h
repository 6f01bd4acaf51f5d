/*
 * Puts two roles into one object: IAdsManager for the code that turns ads on, and IAdsScheduler
 * for the code that counts deaths and shows interstitials. Both are in the Interfaces list, so a
 * user of the scheduler role can hold it before any integration exists. The real scheduler is made
 * inside and is not handed out.
 */
#pragma once

#include <memory>

#include "app/ads/integrations/IAdsIntegration.h"
#include "app/ads/managers/IAdsManager.h"
#include "app/ads/schedulers/AdsScheduler.h"
#include "app/ads/schedulers/IAdsScheduler.h"
#include "app/ads/settings/IAdsSettings.h"
#include "core/di/instances/IInstanceSetter.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Ads::Managers {

// Enables the ads once and then answers as the ads scheduler; before that no death counts and nothing is due.
class AdsManager : public virtual IAdsManager,
                   public virtual Schedulers::IAdsScheduler,
                   public virtual Platform::Engine::Managed {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Integrations::IAdsIntegrationFactory>,
                           std::shared_ptr<Core::DI::Instances::IInstanceSetter<Integrations::IAdsIntegration>>,
                           Platform::DI::Func<Settings::IAdsSettings>>;
    using Interfaces = Platform::DI::List<IAdsManager, Schedulers::IAdsScheduler>;

    AdsManager(
        std::shared_ptr<Integrations::IAdsIntegrationFactory> adsIntegrationFactory,
        std::shared_ptr<Core::DI::Instances::IInstanceSetter<Integrations::IAdsIntegration>> adsIntegrationSetter,
        Platform::DI::Func<Settings::IAdsSettings> adsSettingsFunc);

    Platform::Async::Task<> EnableAdsAsync() override;

    Platform::Async::Task<> TryShowIntAfterDeathAsync() override;
    bool CanShowIntAfterDeath() override;
    void CountDeathsSinceInt(bool& canShowInt) override;

private:
    std::shared_ptr<Integrations::IAdsIntegrationFactory> _adsIntegrationFactory;
    // Receives the same integration the scheduler works with, so code that reaches it from
    // elsewhere sees the same events.
    std::shared_ptr<Core::DI::Instances::IInstanceSetter<Integrations::IAdsIntegration>> _adsIntegrationSetter;
    // Kept as a function and passed on to the scheduler, which calls it at each counted death
    // instead of holding one settings object.
    Platform::DI::Func<Settings::IAdsSettings> _adsSettingsFunc;
    // True once an integration has been made and published, not while its creation is still under
    // way.
    bool _enabledAds = false;
    // Null until the factory has delivered. The forwarding methods test this pointer, not
    // _enabledAds.
    std::shared_ptr<Schedulers::AdsScheduler> _adsScheduler;
};

}  // namespace Kavu::Brask::Application::Ads::Managers
