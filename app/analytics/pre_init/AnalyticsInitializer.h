/*
 * Prepares the analytics service at start-up: InitializeAsync awaits the service's dependency
 * check and then creates its default instance.
 */
#pragma once

#include <memory>

#include "app/analytics/pre_init/IAnalyticsInitializer.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/sdk/IAnalyticsService.h"

namespace Kavu::Brask::Application::Analytics::PreInit {

class AnalyticsInitializer : public virtual IAnalyticsInitializer, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::Sdk::IAnalyticsService>>;
    using Interfaces = Platform::DI::List<IAnalyticsInitializer>;

    explicit AnalyticsInitializer(std::shared_ptr<Platform::Sdk::IAnalyticsService> analytics)
        : _analytics(std::move(analytics)) {}

    // A coroutine that reads _analytics again after its await, so this object must stay alive
    // until the task has finished.
    Platform::Async::Task<> InitializeAsync() override;

private:
    std::shared_ptr<Platform::Sdk::IAnalyticsService> _analytics;
};

}  // namespace Kavu::Brask::Application::Analytics::PreInit
