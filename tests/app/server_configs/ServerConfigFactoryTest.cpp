/*
 * Runs the server configuration factory against a scripted remote config service on simulated
 * time, one table row at a time. A row sets up the service, then the test starts CreateAsync,
 * steps to just before and then onto the expected finish, and compares the values, error lines and
 * read count. The rows describe a race between the service's first answer and a two-second timer.
 * Health values are accepted or replaced as a group, whereas an unusable ads value becomes zero by
 * itself.
 */
#include "app/server_configs/ServerConfigFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/FakeRemoteConfigService.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Application::ServerConfigs {
namespace {

using Platform::Sdk::ConfigOrigin;
using Platform::Sdk::FakeRemoteConfigService;
using Values = std::map<std::string, std::string>;
using Health = std::array<std::int32_t, 7>;
using AdsValues = std::array<std::int32_t, 2>;

// The slots follow the order in which the test reads the getters, from the player to the predator.
// Each configured number differs from its default, so a value taken from the wrong source shows
// up.
constexpr Health DefaultHealth{80, 600, 500, 100, 120, 240, 360};
constexpr Health ConfiguredHealth{90, 700, 550, 110, 130, 250, 370};

Values AllValid() {
    return {{"Health_Player", "90"},    {"Health_ScorpionBoss", "700"}, {"Health_GiantBoss", "550"},
            {"Health_Mara", "110"},     {"Health_Biface", "130"},       {"Health_Headgut", "250"},
            {"Health_Predator", "370"}, {"Ads_IntAfterDeath", "3"},     {"Ads_IntAfterTeleport", "2"}};
}

// An absent value removes the key, which is a different case from storing an unusable text:
// erasing Health_Mara leaves eight of the nine keys, while setting Health_Player to "0" keeps
// nine.
Values With(std::string key, std::optional<std::string> value) {
    auto values = AllValid();
    if (value) {
        values[key] = *value;
    } else {
        values.erase(key);
    }
    return values;
}

// Many rows fill the fields by position, so inserting or moving a field among those would shift
// their values. A new field belongs at the end, where its default keeps the shorter rows valid.
struct Case {
    // Becomes the suffix of the test's name, so it must be unique and contain only letters, digits
    // and underscores.
    std::string name = {};
    std::optional<Values> cached = {};
    std::vector<FakeRemoteConfigService::Answer> answers = {};
    bool signInFails = false;
    // Simulated time from CreateAsync to completion. It must be at least 10, because the test
    // first runs to 10 ms before it.
    std::int64_t resultMs = 0;
    Health health = {};
    AdsValues ads = {};
    int fatalLines = 0;
    // Configurations built from a non-default origin: a timer that was not cancelled, or a handler that ran twice,
    // reads the values once more.
    int valueReads = 0;
    bool initializeFails = false;
};

// GoogleTest prints a parameter through this operator, so a failure shows the row's name and not a
// dump of its bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

FakeRemoteConfigService::Answer At(std::int64_t ms, Values values, ConfigOrigin origin = ConfigOrigin::Remote) {
    return {ms, origin, std::move(values), true};
}

class ServerConfigFactoryTest : public Testing::EngineFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(ServerConfigFactoryTest, GivesTheConfigurationOfTheFirstOfferWithItsFallbacks) {
    const auto& c = GetParam();
    auto service = std::make_shared<FakeRemoteConfigService>();
    if (c.cached) {
        service->SetCached(*c.cached);
    }
    // Rows without answers leave the fetch unscripted and get their result from the timer at 2000
    // ms.
    if (!c.answers.empty()) {
        service->ScriptFetch(c.answers);
    }
    if (c.signInFails) {
        service->SetSignIn(100, true);
    }
    if (c.initializeFails) {
        service->SetInitialize(100, true);
    }
    auto factory = std::make_shared<ServerConfigFactory>(service);

    const auto task = factory->CreateAsync();
    // Checking both sides of the finish pins it to a 10 ms window: a row of 500 must still be
    // pending at 490 and done at 500, so neither an early nor a slow result passes.
    RunFor(c.resultMs - 10);
    EXPECT_FALSE(task.IsCompleted());
    RunFor(10);
    ASSERT_TRUE(task.IsCompleted());
    const auto config = task.Result();
    // Late answers come and go without changing the result.
    RunFor(3000);

    // The result was taken before the extra 3000 ms, so these checks also show that an answer
    // arriving after the handover, such as the one at 3000 ms, does not alter it.
    EXPECT_EQ((Health{config->Player(), config->ScorpionBoss(), config->GiantBoss(), config->Mara(), config->Biface(),
                      config->Headgut(), config->Predator()}),
              c.health);
    EXPECT_EQ(config->Dog(), 1);
    EXPECT_EQ(config->Girl(), 1);
    EXPECT_EQ((AdsValues{config->IntAfterDeath(), config->IntAfterTeleport()}), c.ads);
    EXPECT_EQ(Engine().FatalLineCount(), c.fatalLines);
    for (int i = 0; i < c.fatalLines; ++i) {
        ExpectErrorLine("Fatal | 12:00:00.000000 | Invalid remote config");
    }
    // The completion handler must be detached by now, whether the fetch ended or sign-in failed
    // before it, or a further fetch would call it again.
    if (!c.answers.empty()) {
        EXPECT_FALSE(service->HasFetchCompletedSubscribers());
    }
    EXPECT_EQ(Engine().Events().Find({"sdk", "RemoteConfigService", "GetInt", {{"key", "Health_Player"}}}).size(),
              static_cast<std::size_t>(c.valueReads));
}

// Some rows fix the timing rules. An answer at 500 ms settles the result; one at 3000 ms finds it
// settled at 2000, so its zero health still costs a read and an error line but changes nothing; a
// second answer at 1500 ms is ignored, hence no error line from its zero. The ads text 4294967299
// is 2^32 + 3: cut to 32 bits it would read 3, the same as the valid setting, so expecting 0 shows
// that it is rejected and not wrapped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerConfigFactoryTest,
    ::testing::Values(
        Case{"UnreachableUsesTheDefaultsAtTwoSeconds", {}, {}, false, 2000, DefaultHealth, {0, 0}, 0, 0},
        Case{"DefaultOriginReadsNothing",
             {},
             {At(500, AllValid(), ConfigOrigin::Default)},
             false,
             500,
             DefaultHealth,
             {0, 0},
             0,
             0},
        Case{"RemoteAnswerAtHalfASecondCancelsTheTimer",
             {},
             {At(500, AllValid())},
             false,
             500,
             ConfiguredHealth,
             {3, 2},
             0,
             1},
        Case{"CachedReadsAsRemote", AllValid(), {}, false, 2000, ConfiguredHealth, {3, 2}, 0, 1},
        Case{"MissingHealthFallsBackToEveryHealthDefault",
             {},
             {At(500, With("Health_Mara", {}))},
             false,
             500,
             DefaultHealth,
             {3, 2},
             1,
             1},
        Case{"ZeroHealthFallsBack", {}, {At(500, With("Health_Player", "0"))}, false, 500, DefaultHealth, {3, 2}, 1, 1},
        // The player's health starts the health upgrade, which goes no higher than 200.
        Case{"PlayerHealthAboveTheUpgradeMaximumFallsBack",
             {},
             {At(500, With("Health_Player", "201"))},
             false,
             500,
             DefaultHealth,
             {3, 2},
             1,
             1},
        Case{"PlayerHealthAtTheUpgradeMaximumIsTaken",
             {},
             {At(500, With("Health_Player", "200"))},
             false,
             500,
             {200, 700, 550, 110, 130, 250, 370},
             {3, 2},
             0,
             1},
        Case{"NegativeHealthFallsBack",
             {},
             {At(500, With("Health_Predator", "-5"))},
             false,
             500,
             DefaultHealth,
             {3, 2},
             1,
             1},
        Case{"UnreadableHealthFallsBack",
             {},
             {At(500, With("Health_GiantBoss", "lots"))},
             false,
             500,
             DefaultHealth,
             {3, 2},
             1,
             1},
        Case{"MissingAdsValuesReadZeroSilently",
             {},
             {At(500, With("Ads_IntAfterDeath", {}))},
             false,
             500,
             ConfiguredHealth,
             {0, 2},
             0,
             1},
        Case{"AnswerAtThreeSecondsLeavesTheTimersResult",
             {},
             {At(3000, With("Health_Mara", "0"))},
             false,
             2000,
             DefaultHealth,
             {0, 0},
             1,
             1},
        Case{"ALateSecondAnswerIsNotHandled",
             {},
             {At(500, AllValid()), At(1500, With("Health_Mara", "0"))},
             false,
             500,
             ConfiguredHealth,
             {3, 2},
             0,
             1},
        Case{"FailedSignInStillGivesTheTimersResult",
             {},
             {At(500, AllValid())},
             true,
             2000,
             DefaultHealth,
             {0, 0},
             0,
             0},
        // An offline start: no fetch, no error line; the timer gives what the service holds.
        Case{.name = "FailedInitialisationStillGivesTheTimersResult",
             .answers = {At(500, AllValid())},
             .resultMs = 2000,
             .health = DefaultHealth,
             .ads = {0, 0},
             .initializeFails = true},
        Case{.name = "FailedSignInKeepsTheCachedConfiguration",
             .cached = AllValid(),
             .signInFails = true,
             .resultMs = 2000,
             .health = ConfiguredHealth,
             .ads = {3, 2},
             .valueReads = 1},
        Case{.name = "HealthOutOfRangeOfAnIntegerFallsBack",
             .answers = {At(500, With("Health_Player", "1e300"))},
             .resultMs = 500,
             .health = DefaultHealth,
             .ads = {3, 2},
             .fatalLines = 1,
             .valueReads = 1},
        Case{.name = "HealthBeyondThirtyTwoBitsFallsBack",
             .answers = {At(500, With("Health_Biface", "9223372036854775807"))},
             .resultMs = 500,
             .health = DefaultHealth,
             .ads = {3, 2},
             .fatalLines = 1,
             .valueReads = 1},
        Case{.name = "AdsValueBeyondThirtyTwoBitsReadsZero",
             .answers = {At(500, With("Ads_IntAfterDeath", "4294967299"))},
             .resultMs = 500,
             .health = ConfiguredHealth,
             .ads = {0, 2},
             .valueReads = 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace Kavu::Brask::Application::ServerConfigs
