/*
 * Checks that loggers made by one factory for different episode kinds stamp their own kind on the
 * events they send. Two loggers write to the same fake service, and the engine's event log is then
 * searched for the four events in the order of the calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/analytics/episodes/EpisodeAnalyticsLogger.h"
#include "platform/sdk/FakeAnalyticsService.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Application::Analytics::Episodes {
namespace {

using Application::Episodes::Configs::Base::EpisodeKind;
using Platform::Engine::LogQuery;

class EpisodeAnalyticsLoggerTest : public Testing::EngineFixture {};

TEST_F(EpisodeAnalyticsLoggerTest, EachEventNamesTheEpisodeKind) {
    EpisodeAnalyticsLoggerFactory factory(std::make_shared<Platform::Sdk::FakeAnalyticsService>());
    const auto tutorial = factory.Create(EpisodeKind::Tutorial);
    const auto wakeUp = factory.Create(EpisodeKind::ScorpionBo);
    tutorial->LogEpisodeStart();
    tutorial->LogPlayerDied();
    wakeUp->LogEpisodeEnd();
    wakeUp->LogEpisodeComplete();
    const auto event = [](const char* name, const char* level) {
        return LogQuery{"sdk", "AnalyticsService", "LogEvent", {{"name", name}, {"level_name", level}}};
    };
    const auto& events = Engine().Events();
    // Each search starts just past the previous match, so the loop proves the order as well as the
    // presence of the events. Without the increment a search could find the same entry again.
    std::size_t position = 0;
    for (const auto& query : {event("level_start", "Tutorial"), event("player_died", "Tutorial"),
                              event("level_end", "ScorpionBo"), event("level_up", "ScorpionBo")}) {
        position = events.IndexOf(query, position);
        ASSERT_NE(position, Platform::Engine::EventLog::npos) << query.fields[0].second;
        ++position;
    }
    // Empty subject and verb match anything in the category, so four entries mean that no call
    // sent an extra event.
    EXPECT_EQ(events.Find(LogQuery{"sdk", "", "", {}}).size(), 4U);
}

}  // namespace
}  // namespace Kavu::Brask::Application::Analytics::Episodes
