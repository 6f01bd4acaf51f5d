#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

namespace {

using Kavu::Platform::Text::FormatFloat;
using Kavu::Platform::Text::FormatTime;

TEST(NumberTextTest, FloatsReadAsTheirShortestRoundTripText) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0F, "0"},         {1.0F, "1"},          {-60.0F, "-60"},     {0.25F, "0.25"},
        {0.1F, "0.1"},       {1.0000009F, "1.000001"}, {1234567.0F, "1234567"}, {12345678.0F, "12345678"},
        {1e7F, "1E+07"},     {0.0001F, "0.0001"},  {0.00001F, "1E-05"}, {1.5e-5F, "1.5E-05"},
        {3.4028235e38F, "3.4028235E+38"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatFloat(c.value), c.text);
    }
    EXPECT_EQ(FormatFloat(1e15), "1E+15");
    EXPECT_EQ(FormatFloat(1e14), "100000000000000");
}

TEST(NumberTextTest, TimeOfDayHasSixFractionDigits) {
    EXPECT_EQ(FormatTime(12LL * 3600 * 1000000), "12:00:00.000000");
    EXPECT_EQ(FormatTime(((23LL * 60 + 59) * 60 + 58) * 1000000 + 123456), "23:59:58.123456");
    EXPECT_EQ(FormatTime(7), "00:00:00.000007");
}

}  // namespace
