/*
 * Declares a logger bound to one episode kind and the factory that makes it. The factory gets the
 * analytics service once by injection, keeps it and passes that same shared service to each
 * logger, adding the kind given to Create. The logger itself has no Inject list, because its kind
 * comes from the caller and not from the container.
 */
#pragma once

#include <memory>
#include <string_view>

#include "app/analytics/episodes/IEpisodeAnalyticsLogger.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/sdk/IAnalyticsService.h"

namespace Kavu::Brask::Application::Analytics::Episodes {

class EpisodeAnalyticsLogger : public virtual IEpisodeAnalyticsLogger, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IEpisodeAnalyticsLogger>;

    // Named here because it is the one event of this logger that does not come from the constants
    // of IAnalyticsService.
    static constexpr std::string_view PlayerDiedEvent = "player_died";

    EpisodeAnalyticsLogger(std::shared_ptr<Platform::Sdk::IAnalyticsService> analytics,
                           Application::Episodes::Configs::Base::EpisodeKind episodeKind);

    void LogEpisodeStart() override;
    void LogEpisodeEnd() override;
    void LogEpisodeComplete() override;
    void LogPlayerDied() override;

private:
    void LogWithLevelName(std::string_view eventName);

    std::shared_ptr<Platform::Sdk::IAnalyticsService> _analytics;
    Application::Episodes::Configs::Base::EpisodeKind _episodeKind;
};

class EpisodeAnalyticsLoggerFactory : public virtual IEpisodeAnalyticsLoggerFactory,
                                      public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::Sdk::IAnalyticsService>>;
    using Interfaces = Platform::DI::List<IEpisodeAnalyticsLoggerFactory>;

    explicit EpisodeAnalyticsLoggerFactory(std::shared_ptr<Platform::Sdk::IAnalyticsService> analytics)
        : _analytics(std::move(analytics)) {}

    std::shared_ptr<IEpisodeAnalyticsLogger> Create(
        Application::Episodes::Configs::Base::EpisodeKind episodeKind) override {
        // Each call makes a new logger; two calls with the same kind give two separate objects
        // over one service.
        return std::make_shared<EpisodeAnalyticsLogger>(_analytics, episodeKind);
    }

private:
    std::shared_ptr<Platform::Sdk::IAnalyticsService> _analytics;
};

}  // namespace Kavu::Brask::Application::Analytics::Episodes
