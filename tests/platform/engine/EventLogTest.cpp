/*
 * Fixes the text and JSON forms of a log record and the rules by which the log is searched, using
 * records built by hand.
 */
#include "platform/engine/EventLog.h"

#include <gtest/gtest.h>

namespace {

namespace Eng = Kavu::Platform::Engine;

TEST(EventLogTest, RecordTextAndJsonKeepFieldOrder) {
    // The time is in microseconds: 12310000 is written as 12.310 seconds in the text but unchanged
    // in the JSON.
    const Eng::LogRecord record{1231, 12310000, "animator", "GameplayScene/Player", "CrossFade",
                                {{"state", "RunSetRun"}, {"seconds", "0.25"}}};
    EXPECT_EQ(record.Text(), "12.310 f1231 animator GameplayScene/Player CrossFade state=RunSetRun seconds=0.25");
    EXPECT_EQ(record.Json(),
              R"({"frame":1231,"timeUs":12310000,"channel":"animator","subject":"GameplayScene/Player",)"
              R"("verb":"CrossFade","fields":{"state":"RunSetRun","seconds":"0.25"}})");

    // A value with a line break or quotes is quoted and escaped, which keeps the record on one
    // line.
    const Eng::LogRecord multiLine{0, 5000, "log", "Log", "Error", {{"text", "A\nk: \"1\""}}};
    EXPECT_EQ(multiLine.Text(), R"(0.005 f0 log Log Error text="A\nk: \"1\"")");
}

TEST(EventLogTest, QueriesMatchChannelSubjectSuffixVerbAndFieldSubsets) {
    Eng::EventLog log;
    log.Append({1, 0, "scene", "GameplayScene", "Load", {{"name", "GameplayScene"}}});
    // Taken after the first record, so a search from here misses the "Load" that the log still
    // holds.
    const auto mark = log.Mark();
    log.Append({2, 0, "animator", "GameplayScene/Player", "CrossFade", {{"state", "Run"}, {"seconds", "0.25"}}});
    log.Append({3, 0, "animator", "GameplayScene/Dog", "Play", {{"state", "Run"}}});

    EXPECT_EQ(log.Find({"animator", "", "", {}}).size(), 2U);
    EXPECT_EQ(log.Find({"", "*/Player", "", {}}).size(), 1U);
    EXPECT_EQ(log.Find({"", "", "", {{"state", "Run"}}}).size(), 2U);
    EXPECT_EQ(log.Find({"", "", "", {{"state", "Run"}, {"seconds", "0.5"}}}).size(), 0U);
    EXPECT_EQ(log.Find({"scene", "", "", {}}, mark).size(), 0U);
    // Positions count from 0, so the third record gives 2.
    EXPECT_EQ(log.IndexOf({"", "", "Play", {}}), 2U);
}

}  // namespace
