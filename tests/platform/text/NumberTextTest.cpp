/*
 * Numbers and times of day are turned into fixed text forms, and whole numbers are read back under
 * strict rules. Expected texts are spelled out in full, so a change of exponent form, padding or
 * error type shows up as a failure.
 */
#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/engine/Errors.h"

namespace {

using Kavu::Platform::Text::FormatFloat;
using Kavu::Platform::Text::FormatTime;

TEST(NumberTextTest, FloatsReadAsTheirShortestRoundTripText) {
    struct Case {
        float value;
        const char* text;
    };
    // The digits are the fewest that read back as the same float. Size alone does not decide the
    // exponent form: 12345678 stays plain while the smaller 1e7 becomes 1E+07. On the small side
    // the change lies between 0.0001 and 0.00001.
    const Case cases[] = {
        {0.0F, "0"},
        {1.0F, "1"},
        {-60.0F, "-60"},
        {0.25F, "0.25"},
        {0.1F, "0.1"},
        {1.0000009F, "1.000001"},
        {1234567.0F, "1234567"},
        {12345678.0F, "12345678"},
        {1e7F, "1E+07"},
        {0.0001F, "0.0001"},
        {0.00001F, "1E-05"},
        {1.5e-5F, "1.5E-05"},
        {3.4028235e38F, "3.4028235E+38"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatFloat(c.value), c.text);
    }
    // These literals are doubles, which stay plain for longer than floats do: 1e14 is written out
    // and 1e15 is not.
    EXPECT_EQ(FormatFloat(1e15), "1E+15");
    EXPECT_EQ(FormatFloat(1e14), "100000000000000");
}

TEST(NumberTextTest, TimeOfDayHasSixFractionDigits) {
    // Times are microseconds since midnight. The LL suffix matters, as 43,200,000,000 would
    // overflow an int.
    EXPECT_EQ(FormatTime(12LL * 3600 * 1000000), "12:00:00.000000");
    EXPECT_EQ(FormatTime(((23LL * 60 + 59) * 60 + 58) * 1000000 + 123456), "23:59:58.123456");
    EXPECT_EQ(FormatTime(7), "00:00:00.000007");
}

}  // namespace

namespace {

using Kavu::Platform::Text::ParseInt32;

TEST(NumberTextTest, WholeNumbersReadWithSignAndBlanks) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Both ends of the range are included; the lowest is written as a subtraction because
    // 2147483648 does not fit an int.
    for (const auto& c :
         {Case{.text = "2", .value = 2}, Case{.text = " -17 ", .value = -17}, Case{.text = "+0", .value = 0},
          Case{.text = "2147483647", .value = 2147483647}, Case{.text = "-2147483648", .value = -2147483647 - 1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseInt32(c.text), c.value);
    }
}

TEST(NumberTextTest, TextThatIsNoWholeNumberIsAFormatErrorAndTooLargeOneOutOfRange) {
    for (const char* text : {"", " ", "x", "1x", "1 2", "-", "1.5", "0x10"}) {
        SCOPED_TRACE(text);
        try {
            static_cast<void>(ParseInt32(text));
            ADD_FAILURE() << "no error";
        } catch (const Kavu::Platform::Engine::FormatError& error) {
            EXPECT_STREQ(error.what(), "Input string was not in a correct format.");
        }
    }
    EXPECT_THROW(static_cast<void>(ParseInt32("2147483648")), Kavu::Platform::Engine::OutOfRangeError);
    // Twenty digits overflow 64 bits too, and must still count as out of range.
    EXPECT_THROW(static_cast<void>(ParseInt32("-99999999999999999999")), Kavu::Platform::Engine::OutOfRangeError);
}

}  // namespace
