/*
 * Translates the game's notice of a started interstitial into an event of the analytics service.
 * The ads code depends on the interface alone and so needs to know neither the service nor the
 * event's name.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "app/analytics/ads/IAdsAnalyticsLogger.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/sdk/IAnalyticsService.h"

namespace Kavu::Brask::Application::Analytics::Ads {

class AdsAnalyticsLogger : public virtual IAdsAnalyticsLogger, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::Sdk::IAnalyticsService>>;
    using Interfaces = Platform::DI::List<IAdsAnalyticsLogger>;

    explicit AdsAnalyticsLogger(std::shared_ptr<Platform::Sdk::IAnalyticsService> analytics)
        : _analytics(std::move(analytics)) {}

    // Sends the event by name without parameters. Each call logs one event, so the caller has to
    // call it once per interstitial.
    void LogIntStart() override {
        _analytics->LogEvent(std::string(Platform::Sdk::IAnalyticsService::EventAdImpression));
    }

private:
    std::shared_ptr<Platform::Sdk::IAnalyticsService> _analytics;
};

}  // namespace Kavu::Brask::Application::Analytics::Ads
