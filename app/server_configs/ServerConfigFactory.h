#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/server_configs/IServerConfigFactory.h"
#include "platform/async/Cancellation.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/sdk/IRemoteConfigService.h"

namespace Kavu::Brask::Application::ServerConfigs {

// Races the service's first fetch completion against a timer started with the initialisation; the first to offer
// a configuration wins. The completion handler answers once and then unsubscribes, so that start-ups repeated
// after a reset or a fatal error do not leave handlers behind on the service.
class ServerConfigFactory : public virtual IServerConfigFactory, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::Sdk::IRemoteConfigService>>;
    using Interfaces = Platform::DI::List<IServerConfigFactory>;

    static constexpr std::string_view EnvironmentName = "production";
    static constexpr std::int64_t TimeoutMs = 2000;

    explicit ServerConfigFactory(std::shared_ptr<Platform::Sdk::IRemoteConfigService> remoteConfigService);

    Platform::Async::Task<std::shared_ptr<IServerConfig>> CreateAsync() override;

private:
    using ResultSource = Platform::Async::CompletionSource<std::shared_ptr<IServerConfig>>;

    Platform::Async::Task<> Initializing(ResultSource result, Platform::Async::CancellationSource timer);
    // Initialises the service and signs in; false when either failed.
    Platform::Async::Task<bool> Connecting();
    Platform::Async::Task<> Timing(ResultSource result, Platform::Async::CancellationToken token);

    std::shared_ptr<Platform::Sdk::IRemoteConfigService> _remoteConfigService;
};

}  // namespace Kavu::Brask::Application::ServerConfigs
