#pragma once

#include <memory>

#include "app/episodes/configs/base/EpisodeKind.h"

namespace Kavu::Brask::Application::Analytics::Episodes {

// The level events of one episode, each naming the episode kind.
struct IEpisodeAnalyticsLogger {
    virtual ~IEpisodeAnalyticsLogger() = default;

    virtual void LogEpisodeStart() = 0;
    virtual void LogEpisodeEnd() = 0;
    // The level-up event of the episode just completed.
    virtual void LogEpisodeComplete() = 0;
    virtual void LogPlayerDied() = 0;
};

struct IEpisodeAnalyticsLoggerFactory {
    virtual ~IEpisodeAnalyticsLoggerFactory() = default;

    virtual std::shared_ptr<IEpisodeAnalyticsLogger> Create(
        Application::Episodes::Configs::Base::EpisodeKind episodeKind) = 0;
};

}  // namespace Kavu::Brask::Application::Analytics::Episodes
