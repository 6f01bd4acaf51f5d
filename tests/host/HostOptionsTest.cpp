#include "host/HostOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Kavu::Host;

TEST(HostOptionsTest, GoalsParseWithTheirCountsAndTimes) {
    EXPECT_EQ(ParseGoal("hub").kind, GoalKind::Hub);
    EXPECT_EQ(ParseGoal("first-scene").kind, GoalKind::FirstScene);
    const auto episodes = ParseGoal("episode-end:3");
    EXPECT_EQ(episodes.kind, GoalKind::EpisodeEnd);
    EXPECT_EQ(episodes.count, 3);
    EXPECT_EQ(ParseGoal("death").count, 1);
    EXPECT_EQ(ParseGoal("time:2.5").timeUs, 2500000);
    for (const char* bad : {"", "hubs", "hub:2", "death:0", "death:x", "time:", "time:-1", "time:1s2"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ParseGoal(bad), std::invalid_argument);
    }
}

TEST(HostOptionsTest, TapsRemoteValuesAndModes) {
    EXPECT_EQ(ParseTaps("3.2s,5.0s,9.75"), (std::vector<std::int64_t>{3200000, 5000000, 9750000}));
    EXPECT_THROW(ParseTaps("3.2s,soon"), std::invalid_argument);

    const auto remote = ParseRemote("Health_Player=0,origin=Cached,delayMs=500");
    EXPECT_EQ(remote.origin, "Cached");
    EXPECT_EQ(remote.delayMs, 500);
    EXPECT_EQ(remote.values.at("Health_Player"), 0);
    EXPECT_THROW(ParseRemote("no-such-file.json"), std::invalid_argument);
    EXPECT_THROW(ParseRemote("Health_Player=many"), std::invalid_argument);

    EXPECT_EQ(ParsePlay("auto:perfect"), PlayMode::Perfect);
    EXPECT_THROW(ParsePlay("perfect"), std::invalid_argument);
    EXPECT_EQ(ParseAds("decline"), AdsMode::Decline);
    EXPECT_EQ(HostOptions{}.StepUs(), 16667);
}

}  // namespace
