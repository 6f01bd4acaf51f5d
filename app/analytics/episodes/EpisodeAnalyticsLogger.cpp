/*
 * Sends the start, end, completion and death events of one episode to the analytics service. Each
 * public method only picks an event name; LogWithLevelName sends it with the episode kind, which
 * is fixed at construction, so the events of one logger carry the same level name.
 */
#include "app/analytics/episodes/EpisodeAnalyticsLogger.h"

#include <string>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Application::Analytics::Episodes {

using Platform::Sdk::IAnalyticsService;

EpisodeAnalyticsLogger::EpisodeAnalyticsLogger(std::shared_ptr<IAnalyticsService> analytics,
                                               Application::Episodes::Configs::Base::EpisodeKind episodeKind)
    : _analytics(std::move(analytics)), _episodeKind(episodeKind) {}

void EpisodeAnalyticsLogger::LogEpisodeStart() {
    LogWithLevelName(IAnalyticsService::EventLevelStart);
}

void EpisodeAnalyticsLogger::LogEpisodeEnd() {
    LogWithLevelName(IAnalyticsService::EventLevelEnd);
}

// Completion goes out as the service's level-up event, distinct from the level-end event of
// LogEpisodeEnd.
void EpisodeAnalyticsLogger::LogEpisodeComplete() {
    LogWithLevelName(IAnalyticsService::EventLevelUp);
}

void EpisodeAnalyticsLogger::LogPlayerDied() {
    LogWithLevelName(PlayerDiedEvent);
}

void EpisodeAnalyticsLogger::LogWithLevelName(std::string_view eventName) {
    _analytics->LogEvent(std::string(eventName), std::string(IAnalyticsService::ParameterLevelName),
                         Platform::Text::EnumName(_episodeKind));
}

}  // namespace Kavu::Brask::Application::Analytics::Episodes
