#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Application::Ads::Integrations {

// What the game needs of an ad network.
struct IAdsIntegration {
    virtual ~IAdsIntegration() = default;

    // True when an interstitial was shown and closed.
    virtual Platform::Async::Task<bool> TryShowIntAsync() = 0;
    virtual bool IsIntReady() = 0;
    // Raised when the network reports an interstitial shown.
    virtual Platform::Engine::EventView<> IntShown() = 0;
};

struct IAdsIntegrationFactory {
    virtual ~IAdsIntegrationFactory() = default;

    virtual Platform::Async::Task<std::shared_ptr<IAdsIntegration>> CreateAsync() = 0;
};

}  // namespace Kavu::Brask::Application::Ads::Integrations
