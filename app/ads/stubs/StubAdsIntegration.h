/*
 * Offers the same two interfaces as the real ad network, so the ads manager and scheduler run
 * unchanged on top of the stub. Nothing has to be initialised, so the factory's task is already
 * complete when returned, and the scheduler sees an interstitial as due as soon as enough deaths
 * are counted.
 */
#pragma once

#include <memory>

#include "app/ads/integrations/IAdsIntegration.h"
#include "app/ads/stubs/IStubAdsController.h"
#include "platform/async/Task.h"
#include "platform/di/IResolver.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Ads::Stubs {

// Always ready; a show is the stub controller's placeholder.
class StubAdsIntegration : public virtual Integrations::IAdsIntegration, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Integrations::IAdsIntegration>;

    explicit StubAdsIntegration(std::shared_ptr<IStubAdsController> stubAdsController)
        : _stubAdsController(std::move(stubAdsController)) {}

    // Its result is true whenever the placeholder ran to its end; there is no path that returns
    // false.
    Platform::Async::Task<bool> TryShowIntAsync() override;
    bool IsIntReady() override { return true; }
    Platform::Engine::EventView<> IntShown() override { return Platform::Engine::EventView(_intShown); }

private:
    std::shared_ptr<IStubAdsController> _stubAdsController;
    Platform::Engine::Event<> _intShown;
};

// Resolves the controller at creation and not in its constructor, so the factory can be built
// before the controller is needed. Each CreateAsync call makes a new integration.
class StubAdsIntegrationFactory : public virtual Integrations::IAdsIntegrationFactory,
                                  public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::DI::IResolver>>;
    using Interfaces = Platform::DI::List<Integrations::IAdsIntegrationFactory>;

    explicit StubAdsIntegrationFactory(std::shared_ptr<Platform::DI::IResolver> resolver);

    Platform::Async::Task<std::shared_ptr<Integrations::IAdsIntegration>> CreateAsync() override;

private:
    // Held weakly: the factory lives in the container it resolves from.
    std::weak_ptr<Platform::DI::IResolver> _resolver;
};

}  // namespace Kavu::Brask::Application::Ads::Stubs
