/*
 * Checks the mapping from the place of a blow to the animator parameter for it, including the
 * fallback and the failure on a number that is no place.
 */
#include "persons/health/hits/HitPlaceExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/KavuExceptionMatch.h"

namespace {

using Kavu::Brask::Gameplay::Items::Persons::Hits::HitPlace;
using Kavu::Brask::Gameplay::Items::Persons::Hits::HitPlaceExtensions;
using Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;

TEST(HitPlaceExtensionsTest, EveryBodyPlaceHasItsParameterAndNoPlaceKeepsTheDefault) {
    struct Row {
        HitPlace place;
        AnimatorParameter expected;
    };
    // Die serves as the caller's default in each row because it is none of the three collision
    // parameters, so it can come back only as the fallback.
    const std::vector<Row> rows = {
        {.place = HitPlace::Undefined, .expected = AnimatorParameter::Die},
        {.place = HitPlace::Head, .expected = AnimatorParameter::HeadCollisionPlace},
        {.place = HitPlace::Body, .expected = AnimatorParameter::BodyCollisionPlace},
        {.place = HitPlace::Legs, .expected = AnimatorParameter::LegsCollisionPlace},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.place));
        EXPECT_EQ(HitPlaceExtensions::ToAnimatorParameter(row.place, AnimatorParameter::Die), row.expected);
    }
}

// The cast makes an enum value that none of the enumerators has. It must fail rather than fall
// back to the default as Undefined does, and the exception carries the number as text, "15".
TEST(HitPlaceExtensionsTest, AValueThatNamesNoPlaceFailsWithTheValue) {
    const auto data = Kavu::Testing::ExpectKavuException(
        [] { HitPlaceExtensions::ToAnimatorParameter(static_cast<HitPlace>(15), AnimatorParameter::Die); },
        "Collision place not found", {"hitPlace"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "hitPlace"), "15");
}

}  // namespace
