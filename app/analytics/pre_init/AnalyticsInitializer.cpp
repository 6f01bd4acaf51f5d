#include "app/analytics/pre_init/AnalyticsInitializer.h"

namespace Kavu::Brask::Application::Analytics::PreInit {

Platform::Async::Task<> AnalyticsInitializer::InitializeAsync() {
    // The status is not looked at: only a failing check stops the start-up.
    const auto status = co_await _analytics->CheckAndFixDependenciesAsync();
    static_cast<void>(status);
    _analytics->CreateDefaultInstance();
}

}  // namespace Kavu::Brask::Application::Analytics::PreInit
