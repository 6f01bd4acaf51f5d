#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/ads/integrations/IAdsIntegration.h"
#include "platform/async/Cancellation.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "platform/sdk/IAdNetwork.h"

namespace Kavu::Brask::Application::Ads::Integrations::AdNetwork {

// Interstitials of the ad network. A show ends when the network reports the interstitial closed, or as not shown
// once ShowTimeLimitMs have passed without that report, so that nobody waits forever on a network that showed
// nothing. A show asked for while one is pending joins it instead of replacing (and stranding) its waiter.
class AdNetworkIntegration : public virtual IAdsIntegration,
                             public virtual Platform::DI::IDisposable,
                             public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IAdsIntegration, Platform::DI::IDisposable>;

    static constexpr std::int64_t ShowTimeLimitMs = 60000;

    // Made and subscribed to the network's closed and show-succeeded events.
    static std::shared_ptr<AdNetworkIntegration> Create(std::shared_ptr<Platform::Sdk::IAdNetwork> network);

    explicit AdNetworkIntegration(std::shared_ptr<Platform::Sdk::IAdNetwork> network);

    Platform::Async::Task<bool> TryShowIntAsync() override;
    bool IsIntReady() override;
    Platform::Engine::EventView<> IntShown() override { return Platform::Engine::EventView(_intShown); }

    void Dispose() override;

private:
    void OnInterstitialClosed();
    void OnInterstitialShowSucceeded();
    Platform::Async::Task<> LimitingShow(Platform::Async::CompletionSource<bool> show,
                                         Platform::Async::CancellationToken token);

    std::shared_ptr<Platform::Sdk::IAdNetwork> _network;
    std::optional<Platform::Async::CompletionSource<bool>> _completionSource;
    Platform::Async::CancellationSource _showTimeLimit;
    Platform::Engine::SubscriptionId _closedSubscription = 0;
    Platform::Engine::SubscriptionId _showSucceededSubscription = 0;
    Platform::Engine::Event<> _intShown;
};

}  // namespace Kavu::Brask::Application::Ads::Integrations::AdNetwork
