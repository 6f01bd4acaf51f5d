/*
 * Checks the small analytics loggers and the start-up of the analytics service against the
 * engine's event log, where the fake service records its calls. The loggers are judged by the
 * events they leave there, the initialiser by the order of its two service calls and by how it
 * waits and fails between them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/analytics/ads/AdsAnalyticsLogger.h"
#include "app/analytics/errors/ErrorAnalyticsLogger.h"
#include "app/analytics/pre_init/AnalyticsInitializer.h"
#include "platform/engine/Errors.h"
#include "platform/sdk/FakeAnalyticsService.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Application::Analytics {
namespace {

namespace Sdk = Kavu::Platform::Sdk;

class AnalyticsLoggersTest : public Testing::EngineFixture {};

TEST_F(AnalyticsLoggersTest, FatalErrorsAndImpressionsAreSentWithoutParameters) {
    auto analytics = std::make_shared<Sdk::FakeAnalyticsService>();
    Errors::ErrorAnalyticsLogger(analytics).LogFatal();
    Ads::AdsAnalyticsLogger(analytics).LogIntStart();
    ExpectSequence({{"sdk", "AnalyticsService", "LogEvent", {{"name", "fatal_error"}}},
                    {"sdk", "AnalyticsService", "LogEvent", {{"name", "ad_impression"}}}});
    // The query has no fields, so it matches both events; the front one is the fatal error, and a
    // single field means that nothing but the name was sent.
    EXPECT_EQ(Engine().Events().Find({"sdk", "AnalyticsService", "LogEvent", {}}).front()->fields.size(), 1U);
}

TEST_F(AnalyticsLoggersTest, TheInitialiserAwaitsTheDependencyCheckThenCreatesTheInstance) {
    auto analytics = std::make_shared<Sdk::FakeAnalyticsService>();
    analytics->SetDependencyCheck(300);
    auto initializer = std::make_shared<PreInit::AnalyticsInitializer>(analytics);
    const auto task = initializer->InitializeAsync();
    // 290 of the 300 have passed, so the check is still running and the instance must not exist
    // yet.
    RunFor(290);
    EXPECT_FALSE(task.IsCompleted());
    ExpectNotLogged({"sdk", "AnalyticsService", "CreateDefaultInstance", {}});
    Await(task);
    ExpectSequence({{"sdk", "AnalyticsService", "CheckAndFixDependencies", {}},
                    {"sdk", "AnalyticsService", "CreateDefaultInstance", {}}});

    // The check now fails without delay, and the failure must reach whoever awaits the
    // initialiser.
    analytics->SetDependencyCheck(0, true);
    EXPECT_THROW(Await(initializer->InitializeAsync()), Platform::Engine::InvalidOperationError);
}

}  // namespace
}  // namespace Kavu::Brask::Application::Analytics
