#pragma once

#include <memory>

#include "app/ads/integrations/IAdsIntegration.h"
#include "app/controllers/IApplicationController.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/sdk/IAdNetwork.h"

namespace Kavu::Brask::Application::Ads::Integrations::AdNetwork {

// Initialises the ad network with the application key of the SDK settings and the interstitial unit; the
// integration is made once the network reports its initialisation. Each creation's handler answers once and
// then unsubscribes, so a later initialisation report does not make integrations for earlier calls again.
class AdNetworkIntegrationFactory : public virtual IAdsIntegrationFactory, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::Sdk::IAdNetwork>,
                                      std::shared_ptr<Controllers::IApplicationController>>;
    using Interfaces = Platform::DI::List<IAdsIntegrationFactory>;

    // Passes every application pause notice on to the network from now on.
    AdNetworkIntegrationFactory(std::shared_ptr<Platform::Sdk::IAdNetwork> network,
                                std::shared_ptr<Controllers::IApplicationController> applicationController);

    Platform::Async::Task<std::shared_ptr<IAdsIntegration>> CreateAsync() override;

private:
    std::shared_ptr<Platform::Sdk::IAdNetwork> _network;
    std::shared_ptr<Controllers::IApplicationController> _applicationController;
};

}  // namespace Kavu::Brask::Application::Ads::Integrations::AdNetwork
