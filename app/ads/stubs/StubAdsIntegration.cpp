/*
 * Stands in for an ad network with a placeholder. The factory resolves the stub controller and
 * wraps it in an integration, whose shows simply await that controller.
 */
#include "app/ads/stubs/StubAdsIntegration.h"

#include <utility>

#include "platform/di/WeakResolver.h"

namespace Kavu::Brask::Application::Ads::Stubs {

Platform::Async::Task<bool> StubAdsIntegration::TryShowIntAsync() {
    co_await _stubAdsController->ShowAsync();
    // Raised after the placeholder has gone and before the caller gets its true; if ShowAsync
    // throws, neither happens.
    _intShown.Raise();
    co_return true;
}

StubAdsIntegrationFactory::StubAdsIntegrationFactory(std::shared_ptr<Platform::DI::IResolver> resolver)
    : _resolver(Platform::DI::WeakResolver(*resolver)) {}

Platform::Async::Task<std::shared_ptr<Integrations::IAdsIntegration>> StubAdsIntegrationFactory::CreateAsync() {
    // Holds the resolver strongly for the length of this call only.
    const auto resolver = Platform::DI::LockResolver(_resolver);
    std::shared_ptr<Integrations::IAdsIntegration> integration =
        std::make_shared<StubAdsIntegration>(resolver->Resolve<IStubAdsController>());
    return Platform::Async::FromResult(std::move(integration));
}

}  // namespace Kavu::Brask::Application::Ads::Stubs
