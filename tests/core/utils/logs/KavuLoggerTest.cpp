/*
 * Checks that a fatal entry reaches the engine log as one error line, while plain, error and
 * data-carrying entries leave the engine's event record as it was. The fixture tests watch the
 * engine through a log subscription, its event mark and its count of fatal lines. The static tests
 * use no fixture and cover the prefix check and the text made from an entry's data.
 */
#include "core/utils/logs/KavuLogger.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "tests/support/EngineFixture.h"

namespace {

using Kavu::Brask::Core::Utils::Logs::KavuLogger;
namespace Eng = Kavu::Platform::Engine;

class KavuLoggerTest : public Kavu::Testing::EngineFixture {};

TEST_F(KavuLoggerTest, FatalWritesOneErrorLineWithTheMessageOnly) {
    std::vector<std::pair<std::string, Eng::LogLevel>> heard;
    // Subscribed before the call so that the line is caught; the callback keeps the text and the
    // level and drops the second string.
    Eng::Log::MessageLogged().Subscribe(
        [&](const std::string& text, const std::string&, Eng::LogLevel level) { heard.emplace_back(text, level); });

    KavuLogger::Fatal("Invalid remote config", std::runtime_error("secret detail"));

    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].second, Eng::LogLevel::Error);
    // The pattern fixes the shape, with six digits after the seconds, and the exact text below
    // also fixes the clock. Both match the whole line, so the exception's own text cannot be part
    // of it.
    EXPECT_TRUE(std::regex_match(heard[0].first,
                                 std::regex(R"(^Fatal \| \d\d:\d\d:\d\d\.\d{6} \| Invalid remote config$)")));
    EXPECT_EQ(heard[0].first, "Fatal | 12:00:00.000000 | Invalid remote config");
    EXPECT_TRUE(KavuLogger::IsFatal(heard[0].first));
    EXPECT_EQ(Engine().FatalLineCount(), 1);
    ExpectErrorLine("Invalid remote config");
}

TEST_F(KavuLoggerTest, EveryOtherEntryWritesNothing) {
    // Equal marks before and after mean that the four calls added no event.
    const auto before = Engine().Events().Mark();
    KavuLogger::Log("Gameplay", "started");
    KavuLogger::Error("Gameplay", "failed", std::runtime_error("x"));
    KavuLogger::With("Gameplay", "message").SetData("k", 1).Log();
    KavuLogger::With("Gameplay", "message").SetData("k", 1).Error();
    EXPECT_EQ(Engine().Events().Mark(), before);
}

TEST(KavuLoggerStaticTest, IsFatalNeedsTheExactPrefix) {
    struct Case {
        const char* text;
        bool fatal;
    };
    // Case, position and the space before the bar all count: "Fatal |" is enough by itself,
    // "Fatal|x" lacks the space, and " Fatal | x" starts one character late.
    const Case cases[] = {{"Fatal | 12:00:00.000000 | x", true}, {"Fatal |", true},  {"Fatal|x", false},
                          {" Fatal | x", false},                 {"fatal | x", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KavuLogger::IsFatal(c.text), c.fatal);
    }
}

TEST(KavuLoggerStaticTest, MessageTextListsItsDataOverAnEmptyText) {
    auto value = std::make_shared<int>(1);
    auto message = KavuLogger::With("Gameplay", "ignored");
    message.SetData("n", value).SetData("s", "x").SetData("none", std::shared_ptr<int>());
    *value = 2;  // the entry keeps the object, not its text at the time of SetData
    // The leading newline is the end of an empty text line, since neither the channel nor
    // "ignored" is part of the output.
    EXPECT_EQ(message.ToString(), "\nn: 2\ns: x\nnone: \n");
}

}  // namespace
