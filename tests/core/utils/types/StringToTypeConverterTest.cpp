/*
 * Checks the conversion of text to an enum member: an exact name or a number is accepted, and
 * other text throws an error that carries the source text, the enum's name and the inner failure.
 * Empty text is refused with a different message and only the argument's name as data.
 */
#include "core/utils/types/StringToTypeConverter.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Kavu::Testing::ConverterSample {

// Each X entry pairs a member with its value, so a new sample member is added here alone.
#define KAVU_SAMPLE_KIND(X) X(None, 0) X(FirstKind, 1) X(SecondKind, 20)
KAVU_ENUM(SampleKind, std::int32_t, KAVU_SAMPLE_KIND);

}  // namespace Kavu::Testing::ConverterSample

namespace {

using Kavu::Brask::Core::Utils::Logs::KavuException;
using Kavu::Brask::Core::Utils::Types::StringToTypeConverter;
using Kavu::Testing::ConverterSample::SampleKind;

// Returns the caught error by value so that a test can inspect it after the catch. If nothing is
// thrown, it records a test failure and returns a placeholder without data, which the size check
// in the loop below then stops on.
KavuException Failure(std::string_view text) {
    try {
        StringToTypeConverter::ToEnum<SampleKind>(text);
    } catch (const KavuException& error) {
        return error;
    }
    ADD_FAILURE() << "no error for " << text;
    return KavuException("none");
}

TEST(StringToTypeConverterTest, ParsesExactNamesAndNumbersAndRefusesAnythingElse) {
    EXPECT_EQ(StringToTypeConverter::ToEnum<SampleKind>("SecondKind"), SampleKind::SecondKind);
    EXPECT_EQ(StringToTypeConverter::ToEnum<SampleKind>("1"), SampleKind::FirstKind);

    // The first two differ from SecondKind only in case; the third matches no member in any
    // spelling.
    for (const auto* text : {"secondkind", "SECONDKIND", "Third"}) {
        SCOPED_TRACE(text);
        const auto error = Failure(text);
        EXPECT_EQ(error.BaseMessage(), "Cannot convert string to enum");
        ASSERT_EQ(error.Data().size(), 3U);
        EXPECT_EQ(error.Data()[0], (std::pair<std::string, std::string>{"source", text}));
        EXPECT_EQ(error.Data()[1], (std::pair<std::string, std::string>{"T", "SampleKind"}));
        EXPECT_EQ(error.Data()[2].first, "InnerException");
    }

    const auto empty = Failure("");
    EXPECT_EQ(empty.BaseMessage(), "Argument cannot be null or empty");
    EXPECT_EQ(empty.Data(), (KavuException::DataEntries{{"argumentName", "source"}}));
}

}  // namespace
