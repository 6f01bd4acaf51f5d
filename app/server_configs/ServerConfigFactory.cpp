#include "app/server_configs/ServerConfigFactory.h"

#include <exception>
#include <string>
#include <utility>

#include "app/server_configs/ServerConfig.h"
#include "platform/async/Waits.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Application::ServerConfigs {
namespace {

namespace Async = Kavu::Platform::Async;
namespace Sdk = Kavu::Platform::Sdk;

// What the completion handler needs; the handler holds it, the service holds the handler.
struct PendingFetch {
    Async::CompletionSource<std::shared_ptr<IServerConfig>> result;
    Async::CancellationSource timer;
    std::weak_ptr<Sdk::IRemoteConfigService> service;
    Platform::Engine::SubscriptionId subscription = 0;
};

}  // namespace

ServerConfigFactory::ServerConfigFactory(std::shared_ptr<Sdk::IRemoteConfigService> remoteConfigService)
    : _remoteConfigService(std::move(remoteConfigService)) {}

Async::Task<std::shared_ptr<IServerConfig>> ServerConfigFactory::CreateAsync() {
    ResultSource result;
    Async::CancellationSource timer;
    Initializing(result, timer).Forget();
    Timing(result, timer.Token()).Forget();
    return result.GetTask();
}

Async::Task<> ServerConfigFactory::Initializing(ResultSource result, Async::CancellationSource timer) {
    const bool connected = co_await Connecting();
    if (!connected) {
        co_return;
    }
    auto pending = std::make_shared<PendingFetch>();
    pending->result = result;
    pending->timer = timer;
    pending->service = _remoteConfigService;
    pending->subscription = _remoteConfigService->FetchCompleted().Subscribe([pending](const Sdk::ConfigResponse&) {
        const auto service = pending->service.lock();
        if (!service) {
            return;
        }
        service->FetchCompleted().Unsubscribe(pending->subscription);
        pending->timer.Cancel();
        auto config = std::make_shared<ServerConfig>(*service);
        pending->result.TrySetResult(std::move(config));
    });
    _remoteConfigService->FetchConfigsAsync(Sdk::UserAttributes{}, Sdk::AppAttributes{}).Forget();
}

Async::Task<bool> ServerConfigFactory::Connecting() {
    try {
        const std::string environmentName(EnvironmentName);
        co_await _remoteConfigService->InitializeAsync(environmentName);
        if (!_remoteConfigService->IsSignedIn()) {
            co_await _remoteConfigService->SignInAnonymouslyAsync();
        }
    } catch (const std::exception&) {
        // An offline start is no error: no fetch is made, and the timer answers with what the service holds (its
        // defaults when nothing was ever fetched).
        co_return false;
    }
    co_return true;
}

Async::Task<> ServerConfigFactory::Timing(ResultSource result, Async::CancellationToken token) {
    try {
        co_await Async::Delay(TimeoutMs, token);
    } catch (const Async::OperationCanceled&) {
        // An answer stops the timer after it has set the result; a timer stopped with no result set is the
        // engine going down, and the start-up awaiting the result must unwind with it, or it is held for ever by
        // the service's handler, which holds the result.
        result.TrySetCanceled();
        throw;
    }
    auto config = std::make_shared<ServerConfig>(*_remoteConfigService);
    result.TrySetResult(std::move(config));
}

}  // namespace Kavu::Brask::Application::ServerConfigs
