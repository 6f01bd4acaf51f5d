/*
 * An enum declared through KAVU_ENUM is turned into text and parsed back. The member list feeds
 * both the values and the names, so the two can't drift apart.
 */
#include "platform/text/Enum.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/text/ToText.h"

namespace Kavu::Testing::Samples {
// Gaps and a negative value keep the tests from passing by position: Chasm is third in the list
// but has the value 20.
#define KAVU_SAMPLE_KIND(X) X(Unknown, 0) X(Wall, 10) X(Chasm, 20) X(Negative, -5)
KAVU_ENUM(SampleKind, std::int32_t, KAVU_SAMPLE_KIND);
}  // namespace Kavu::Testing::Samples

namespace {

using Kavu::Testing::Samples::SampleKind;
namespace Text = Kavu::Platform::Text;

TEST(EnumTest, MembersKeepTheirValuesAndNames) {
    EXPECT_EQ(static_cast<std::int32_t>(SampleKind::Chasm), 20);
    EXPECT_EQ(Text::EnumName(SampleKind::Wall), "Wall");
    EXPECT_EQ(Text::EnumName(SampleKind::Negative), "Negative");
    // A value without a member reads as its number, not as an error.
    EXPECT_EQ(Text::EnumName(static_cast<SampleKind>(30)), "30");
    EXPECT_EQ(Text::ToText(SampleKind::Chasm), "Chasm");
    EXPECT_EQ(Text::EnumMembers<SampleKind>().size(), 4U);
    EXPECT_FALSE(Text::IsDefined(static_cast<SampleKind>(11)));
}

TEST(EnumTest, ParsesExactNamesAndNumbers) {
    struct Case {
        const char* text;
        bool ok;
        SampleKind value;
    };
    // Names must match in case and without blanks. A number need not belong to a member, so 77
    // parses, but 99999999999 exceeds 32 bits and fails.
    const Case cases[] = {
        {"Wall", true, SampleKind::Wall},  {"20", true, SampleKind::Chasm},
        {"-5", true, SampleKind::Negative}, {"77", true, static_cast<SampleKind>(77)},
        {"wall", false, {}},               {"Wall ", false, {}},
        {"", false, {}},                   {"99999999999", false, {}},
        {"1x", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SampleKind parsed = SampleKind::Unknown;
        EXPECT_EQ(Text::TryParseEnum(c.text, parsed), c.ok);
        if (c.ok) {
            EXPECT_EQ(parsed, c.value);
        }
    }
}

}  // namespace
