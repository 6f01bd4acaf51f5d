/*
 * Turns the network's event-based initialisation into a task. CreateAsync subscribes to the
 * completion event, starts Init and returns the task; the handler later loads the first
 * interstitial, builds the integration and settles the task with it. What one creation needs is
 * kept in a PendingCreation shared by the call and its handler. Separately, the constructor links
 * application pauses to the network.
 */
#include "app/ads/integrations/ad_network/AdNetworkIntegrationFactory.h"

#include <utility>
#include <vector>

#include "app/ads/integrations/ad_network/AdNetworkIntegration.h"
#include "platform/async/CompletionSource.h"
#include "platform/sdk/SdkSettings.h"

namespace Kavu::Brask::Application::Ads::Integrations::AdNetwork {
namespace {

namespace Async = Kavu::Platform::Async;
namespace Sdk = Kavu::Platform::Sdk;

struct PendingCreation {
    Async::CompletionSource<std::shared_ptr<IAdsIntegration>> result;
    // Weak, because the network's event holds the handler and the handler holds this struct; a
    // strong pointer would close a ring of owners.
    std::weak_ptr<Sdk::IAdNetwork> network;
    Platform::Engine::SubscriptionId subscription = 0;
};

}  // namespace

AdNetworkIntegrationFactory::AdNetworkIntegrationFactory(
    std::shared_ptr<Sdk::IAdNetwork> network,
    std::shared_ptr<Controllers::IApplicationController> applicationController)
    : _network(std::move(network)), _applicationController(std::move(applicationController)) {
    // The handler captures the network weakly and the factory not at all, so the subscription
    // prolongs the life of neither.
    std::weak_ptr<Sdk::IAdNetwork> weakNetwork = _network;
    _applicationController->ApplicationPaused().Subscribe([weakNetwork](bool paused) {
        if (const auto network = weakNetwork.lock()) {
            network->OnApplicationPause(paused);
        }
    });
}

Async::Task<std::shared_ptr<IAdsIntegration>> AdNetworkIntegrationFactory::CreateAsync() {
    auto pending = std::make_shared<PendingCreation>();
    pending->network = _network;
    // Subscribed before Init, so that a report raised during Init itself is not missed. The id is
    // stored by then as well, and the handler needs it to unsubscribe.
    pending->subscription = _network->InitializationCompleted().Subscribe([pending] {
        const auto network = pending->network.lock();
        if (!network) {
            return;
        }
        network->InitializationCompleted().Unsubscribe(pending->subscription);
        network->LoadInterstitial();
        std::shared_ptr<IAdsIntegration> integration = AdNetworkIntegration::Create(network);
        pending->result.TrySetResult(std::move(integration));
    });
    auto task = pending->result.GetTask();
    _network->Init(Sdk::SdkSettings::Current().adNetworkAppKey, {Sdk::AdUnit::Interstitial});
    return task;
}

}  // namespace Kavu::Brask::Application::Ads::Integrations::AdNetwork
