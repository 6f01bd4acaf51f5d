/*
 * Pins how the host's command-line texts become options, and the exact words in which bad ones are
 * refused. Each parser either returns a value or throws std::invalid_argument, and the tables
 * compare the message through Refusal. Remote settings take two routes, an inline KEY=VALUE list
 * or a JSON file, which end in the same structure; ParseRemote chooses between them. The last
 * tests use real files, pipes and links to show what may be read at all.
 */
#include "host/HostOptions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "tests/support/TemporaryDirectory.h"

namespace {

using namespace Kavu::Host;
using Kavu::Platform::Sdk::ConfigOrigin;

// The message of the refusal, or "" when the call was accepted.
std::string Refusal(const std::function<void()>& call) {
    // Catches std::invalid_argument alone. Another kind of exception passes through and fails the
    // test, so a parser cannot trade its refusal for a different error unnoticed.
    try {
        call();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "";
}

// A goal is a word with an optional argument behind a colon: a count, or seconds for "time". A
// bare "death" counts 1, and 2.5 seconds become 2,500,000 microseconds.
TEST(HostOptionsTest, GoalsParseWithTheirCountsAndTimes) {
    EXPECT_EQ(ParseGoal("hub").kind, GoalKind::Hub);
    EXPECT_EQ(ParseGoal("hub:3").count, 3);
    EXPECT_EQ(ParseGoal("first-scene").kind, GoalKind::FirstScene);
    const auto episodes = ParseGoal("episode-end:3");
    EXPECT_EQ(episodes.kind, GoalKind::EpisodeEnd);
    EXPECT_EQ(episodes.count, 3);
    EXPECT_EQ(ParseGoal("death").count, 1);
    EXPECT_EQ(ParseGoal("death:2147483647").count, 2147483647);
    EXPECT_EQ(ParseGoal("time:2.5").timeUs, 2500000);
    // The longest time accepted: 1,000,000,000 seconds are 10^15 microseconds, well inside 64
    // bits.
    EXPECT_EQ(ParseMaxTime("1e9"), 1000000000LL * 1000000);
    EXPECT_EQ(ParseSeed("18446744073709551615"), 18446744073709551615ULL);
    // Among the refusals are a count of 0, a negative time, text behind the unit, "nan", which a
    // plain number reader may accept, and a blank before the number.
    for (const char* bad : {"", "hubs", "hub:0", "death:x", "time:", "time:-1", "time:1s2", "time:nan", "time: 5"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ParseGoal(bad), std::invalid_argument);
    }
}

TEST(HostOptionsTest, TapsRemoteValuesAndModes) {
    // The "s" behind a time is optional, and each part is turned into microseconds by itself: 9.75
    // becomes 9,750,000.
    EXPECT_EQ(ParseTaps("3.2s,5.0s,9.75"), (std::vector<std::int64_t>{3200000, 5000000, 9750000}));
    EXPECT_THROW(ParseTaps("3.2s,soon"), std::invalid_argument);

    // The names origin and delayMs set fields of the script; other names, such as Health_Player,
    // go to the service's values as text.
    const auto remote = ParseRemote("Health_Player=0,origin=Cached,delayMs=500");
    EXPECT_EQ(remote.origin, ConfigOrigin::Cached);
    EXPECT_EQ(remote.delayMs, 500);
    EXPECT_EQ(remote.values.at("Health_Player"), "0");
    // It names no file and has no "=", so neither reading fits.
    EXPECT_THROW(ParseRemote("no-such-file.json"), std::invalid_argument);
    // The service reads a value that is no integer as missing; the game decides what that means.
    EXPECT_EQ(ParseRemote("Health_Player=many").values.at("Health_Player"), "many");

    EXPECT_EQ(ParsePlay("auto:perfect"), PlayMode::Perfect);
    EXPECT_THROW(ParsePlay("perfect"), std::invalid_argument);
    EXPECT_EQ(ParseAds("decline"), AdsMode::Decline);
    EXPECT_EQ(HostOptions{}.StepUs(), 16667);
}

TEST(HostOptionsTest, NumbersOutOfRangeAreRefusedWithTheirRange) {
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, while the run of nines does not fit
    // even 64. Of the times, 1e300 fits a double and 1e400 does not, yet both get the same answer
    // as "inf". In JSON, 18446744073709551615 fits an unsigned 64-bit number but not the signed
    // delay. The message for 1e300 reads 1e+300, because JSON numbers are written out anew and not
    // quoted.
    const Case cases[] = {
        // A count that would wrap into a small one, or a time that would overflow into an immediate time-out.
        {.call = [] { ParseGoal("episode-end:4294967297"); },
         .message = "--until episode-end: out of range (1 to 2147483647): '4294967297'"},
        {.call = [] { ParseGoal("death:99999999999999999999"); },
         .message = "--until death: out of range (1 to 2147483647): '99999999999999999999'"},
        {.call = [] { ParseGoal("death:0"); }, .message = "--until death: out of range (1 to 2147483647): '0'"},
        {.call = [] { ParseSeed("-1"); }, .message = "--seed: not a whole number from 0: '-1'"},
        {.call = [] { ParseSeed("18446744073709551616"); },
         .message = "--seed: out of range (0 to 18446744073709551615): '18446744073709551616'"},
        {.call = [] { ParseMaxTime("1e300"); }, .message = "--max-time: at most 1000000000 seconds: '1e300'"},
        {.call = [] { ParseMaxTime("1e400"); }, .message = "--max-time: at most 1000000000 seconds: '1e400'"},
        {.call = [] { ParseMaxTime("inf"); }, .message = "--max-time: at most 1000000000 seconds: 'inf'"},
        {.call = [] { ParseTaps("1s,9999999999s"); }, .message = "--taps: at most 1000000000 seconds: '9999999999s'"},
        {.call = [] { ParseRemoteList("delayMs=-1"); },
         .message = "--remote delayMs: out of range (0 to 9223372036854775807): '-1'"},
        {.call = [] { ParseRemoteList("delayMs=9223372036854775808"); },
         .message = "--remote delayMs: out of range (0 to 9223372036854775807): '9223372036854775808'"},
        {.call = [] { ParseRemoteJson(R"({"delayMs": 18446744073709551615})", "r.json"); },
         .message = "--remote r.json: delayMs: out of range (0 to 9223372036854775807): '18446744073709551615'"},
        {.call = [] { ParseRemoteJson(R"({"delayMs": 1e300})", "r.json"); },
         .message = "--remote r.json: delayMs: not a whole number: 1e+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Refusal(c.call), c.message);
    }
}

TEST(HostOptionsTest, TimesAndCountsAreRefusedQuotingTheTextAsWritten) {
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // Only one "s" is taken off as the unit, so "1ss" is left with a letter and refused. The
    // quoted text keeps its unit, as in '-0.0s'. "time" without a colon is an unknown goal, since
    // it has no default as a count has, whereas "time:" is the known goal with a bad argument.
    const Case cases[] = {
        {.call = [] { ParseTaps("1ss"); }, .message = "--taps: not a time in seconds: '1ss'"},
        {.call = [] { ParseMaxTime("5ss"); }, .message = "--max-time: not a time in seconds: '5ss'"},
        // A negative zero is a negative time.
        {.call = [] { ParseMaxTime("-0"); }, .message = "--max-time: not a time in seconds: '-0'"},
        {.call = [] { ParseGoal("time:-0"); }, .message = "--until time: not a time in seconds: '-0'"},
        {.call = [] { ParseTaps("1s,-0.0s"); }, .message = "--taps: not a time in seconds: '-0.0s'"},
        // A colon with nothing after it is an empty argument, for a count as for a time.
        {.call = [] { ParseGoal("time:"); }, .message = "--until time: not a time in seconds: ''"},
        {.call = [] { ParseGoal("episode-end:"); }, .message = "--until episode-end: not a whole number: ''"},
        {.call = [] { ParseGoal("death:"); }, .message = "--until death: not a whole number: ''"},
        {.call = [] { ParseGoal("time"); },
         .message = "--until: unknown goal 'time' (first-scene, hub[:n], episode-end[:n], death[:n], end[:n], time:S)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Refusal(c.call), c.message);
    }
    // Zero itself is allowed, with or without its unit; only its negative form is refused.
    EXPECT_EQ(ParseMaxTime("0"), 0);
    EXPECT_EQ(ParseGoal("time:0s").timeUs, 0);
}

TEST(HostOptionsTest, RemoteValuesReachTheServiceAsTextWithANoteForThoseTheGameReadsAsMissing) {
    // Mixes settings of the script with values for the game. The delay is the largest signed
    // 64-bit number and has to survive unchanged. 4294967296 is 2^32, just too wide for 32 bits.
    const auto list = ParseRemoteList(
        "Health_Player=1e300,Health_Mara=60,origin=Cached,delayMs=9223372036854775807,"
        "failSignIn=true,Ads_IntAfterDeath=4294967296");
    EXPECT_EQ(list.origin, ConfigOrigin::Cached);
    EXPECT_EQ(list.delayMs, 9223372036854775807);
    EXPECT_TRUE(list.failSignIn);
    // The three failure switches are independent: setting failSignIn leaves this one off.
    EXPECT_FALSE(list.failInitialize);
    EXPECT_EQ(list.values,
              (std::map<std::string, std::string>{
                  {"Ads_IntAfterDeath", "4294967296"}, {"Health_Mara", "60"}, {"Health_Player", "1e300"}}));
    // A note does not refuse the value, which stays in the script as written. The notes follow the
    // map's key order, so Ads_IntAfterDeath comes first although it was given last; Health_Mara=60
    // needs none.
    EXPECT_EQ(RemoteNotes(list),
              (std::vector<std::string>{
                  "--remote Ads_IntAfterDeath=4294967296: not a 32-bit integer; the game reads it as missing",
                  "--remote Health_Player=1e300: not a 32-bit integer; the game reads it as missing"}));

    // The same kinds of value by the other route. Numbers become text here: 18446744073709551615
    // keeps all its digits, while 1e300 turns into "1e+300", unlike in the list, where the text is
    // taken over as it stands.
    const auto json = ParseRemoteJson(
        R"({"origin": "Default", "fail": true, "failInitialize": true,
            "values": {"Health_Player": 1e300, "Health_Mara": 60, "Health_Biface": 18446744073709551615,
                       "Health_Headgut": "lots"}})",
        "r.json");
    EXPECT_EQ(json.origin, ConfigOrigin::Default);
    EXPECT_TRUE(json.fail);
    EXPECT_TRUE(json.failInitialize);
    EXPECT_EQ(json.values, (std::map<std::string, std::string>{{"Health_Biface", "18446744073709551615"},
                                                               {"Health_Headgut", "lots"},
                                                               {"Health_Mara", "60"},
                                                               {"Health_Player", "1e+300"}}));
    // Three of the four: only 60 is a 32-bit integer.
    EXPECT_EQ(RemoteNotes(json).size(), 3U);
}

TEST(HostOptionsTest, MalformedRemoteScriptsAreRefusedWithTheirPlace) {
    struct Case {
        std::string text;
        bool json;
        std::string message;
    };
    // Each message leads to the place of the mistake: the key for a list, the file name and member
    // path for JSON, as in values.Health_Player. "origin=1" is refused too, so an origin goes by
    // name and not by number. "=5" has the sign but no key, "stray" a key but no sign.
    const Case cases[] = {
        {.text = "origin=Sideways",
         .json = false,
         .message = "--remote origin: unknown origin 'Sideways' (Default, Cached, Remote)"},
        {.text = "origin=1", .json = false, .message = "--remote origin: unknown origin '1' (Default, Cached, Remote)"},
        {.text = "fail=maybe", .json = false, .message = "--remote fail: expected true or false: 'maybe'"},
        {.text = "=5", .json = false, .message = "--remote: expected KEY=VALUE, got '=5'"},
        {.text = "Health_Player=1,stray", .json = false, .message = "--remote: expected KEY=VALUE, got 'stray'"},
        {.text = "[1]", .json = true, .message = "--remote r.json: not a JSON object"},
        {.text = R"({"colour": 1})",
         .json = true,
         .message =
             "--remote r.json: colour: unknown member (origin, delayMs, fail, failInitialize, failSignIn, values)"},
        {.text = R"({"values": {"Health_Player": true}})",
         .json = true,
         .message = "--remote r.json: values.Health_Player: not a number or a string"},
        {.text = R"({"values": [1]})", .json = true, .message = "--remote r.json: values: not a JSON object"},
        {.text = R"({"failSignIn": "yes"})",
         .json = true,
         .message = "--remote r.json: failSignIn: expected true or false: \"yes\""},
        {.text = R"({"origin": 2})", .json = true, .message = "--remote r.json: origin: not a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The json flag picks the parser. "r.json" is only a label for the messages; no such file
        // is opened.
        EXPECT_EQ(Refusal([&] { c.json ? ParseRemoteJson(c.text, "r.json") : ParseRemoteList(c.text); }), c.message);
    }
    // Only the beginning is compared, as the rest is the JSON reader's own wording.
    EXPECT_EQ(Refusal([] { ParseRemoteJson("{", "r.json"); }).rfind("--remote r.json: not JSON: ", 0), 0U);
    EXPECT_EQ(Refusal([] { ParseRemote("no-such-file.json"); }),
              "--remote: no such file and no KEY=VALUE list: 'no-such-file.json'");
}

class RemoteFileTest : public ::testing::Test {
protected:
    // Returns the full path, so that a file can be made right where its path is needed, as in the
    // table below.
    std::string Write(const std::string& name, const std::string& text) const {
        const auto path = (_dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    Kavu::Testing::TemporaryDirectory _temporary;
    // Refers to the path inside _temporary, so it has to stay declared after it: members are
    // initialised in the order of their declaration.
    const std::filesystem::path& _dir = _temporary.Path();
};

TEST_F(RemoteFileTest, OnlyARegularFileOfAtMostOneMebibyteIsRead) {
    constexpr auto Limit = HostOptions::RemoteFileMaxBytes;
    const std::string document = R"({"values": {"Health_Player": 90}})";
    // Blanks behind a JSON document do not change its meaning, so this file is valid and exactly
    // as long as the limit. The check has to let the limit itself through and refuse one byte
    // more, as over.json shows.
    const auto atLimit = Write("at-limit.json", document + std::string(Limit - document.size(), ' '));
    EXPECT_EQ(ParseRemote(atLimit).values.at("Health_Player"), "90");

    const auto pipe = (_dir / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto sparse = (_dir / "sparse.json").string();
    // Stretches an empty file to 2 GiB without writing its content, so the test itself stays quick
    // and needs hardly any disk space on file systems with sparse files.
    ASSERT_EQ(truncate(Write("sparse.json", "").c_str(), 2LL * 1024 * 1024 * 1024), 0);
    const auto loop = (_dir / "loop").string();
    // The link points to itself, so following it cannot end and opening fails with the system's
    // own message, which the refusal passes on.
    ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);

    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {.path = _dir.string(), .message = "not a regular file"},
        // A pipe nobody writes to: refused before it is opened, so the host does not hang on it.
        {.path = pipe, .message = "not a regular file"},
        {.path = "/dev/null", .message = "not a regular file"},
        {.path = Write("over.json", std::string(Limit + 1, ' ')), .message = "larger than 1048576 bytes"},
        // Refused by its size alone: nothing of it is read.
        {.path = sparse, .message = "larger than 1048576 bytes"},
        {.path = loop, .message = "cannot open: Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The message names the full path and then the reason, so the reason alone is kept in the
        // table.
        EXPECT_EQ(Refusal([&] { ParseRemote(c.path); }), "--remote " + c.path + ": " + c.message);
    }
}

TEST_F(RemoteFileTest, ANameThatIsNoFileIsReadAsAnInlineList) {
    // A missing file is no error at this level: the empty optional tells the caller to try the
    // text as a list.
    EXPECT_EQ(ReadRemoteFile((_dir / "missing.json").string(), 10), std::nullopt);
    // The same holds if the folder is missing too. The name contains "=", as an inline list would.
    EXPECT_EQ(ReadRemoteFile((_dir / "missing" / "deeper=1").string(), 10), std::nullopt);
    // At 302 characters this is longer than the 255 bytes that common file systems allow for a
    // name, so the lookup can fail for its length and not for absence. It still has to be read as
    // a list with one key.
    EXPECT_EQ(ParseRemote(std::string(300, 'x') + "=1").values.size(), 1U);
}

}  // namespace
