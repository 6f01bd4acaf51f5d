#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Analytics::PreInit {

struct IAnalyticsInitializer {
    virtual ~IAnalyticsInitializer() = default;

    // Fails when the service's dependency check fails.
    virtual Platform::Async::Task<> InitializeAsync() = 0;
};

}  // namespace Kavu::Brask::Application::Analytics::PreInit
