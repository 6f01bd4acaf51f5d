#pragma once

#include <memory>

#include "app/ads/integrations/IAdsIntegration.h"
#include "app/analytics/ads/IAdsAnalyticsLogger.h"
#include "core/di/instances/TryFunc.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Ads::Integrations {

// The application scope's integration: reaches the one the ads manager published, at the first question asked of
// it, and reports every interstitial that integration shows to analytics.
class AdsIntegration : public virtual IAdsIntegration,
                       public virtual Platform::DI::IDisposable,
                       public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<Core::DI::Instances::TryFunc<IAdsIntegration>,
                                      std::shared_ptr<Analytics::Ads::IAdsAnalyticsLogger>>;
    using Interfaces = Platform::DI::List<IAdsIntegration, Platform::DI::IDisposable>;

    AdsIntegration(Core::DI::Instances::TryFunc<IAdsIntegration> adsIntegrationFunc,
                   std::shared_ptr<Analytics::Ads::IAdsAnalyticsLogger> adsAnalyticsLogger);

    Platform::Async::Task<bool> TryShowIntAsync() override;
    bool IsIntReady() override;
    Platform::Engine::EventView<> IntShown() override { return Platform::Engine::EventView(_intShown); }

    void Dispose() override;

private:
    // Empty when the manager has published nothing yet.
    std::shared_ptr<IAdsIntegration> Reach();
    void OnIntShown();

    Core::DI::Instances::TryFunc<IAdsIntegration> _adsIntegrationFunc;
    std::shared_ptr<Analytics::Ads::IAdsAnalyticsLogger> _adsAnalyticsLogger;
    std::shared_ptr<IAdsIntegration> _integration;
    Platform::Engine::SubscriptionId _intShownSubscription = 0;
    Platform::Engine::Event<> _intShown;
};

}  // namespace Kavu::Brask::Application::Ads::Integrations
