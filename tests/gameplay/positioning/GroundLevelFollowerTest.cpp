/*
 * Checks the correction that a follower applies to an object's height and turn while it is
 * enabled. The height is eased towards the floor held by the vertical position provider, and the
 * turn is taken from the path follower. When disabled, both inputs come back unchanged.
 */
#include "gameplay/positioning/GroundLevelFollower.h"

#include <gtest/gtest.h>

#include <memory>

#include "gameplay/positioning/VerticalPositionProvider.h"
#include "tests/support/fakes/FakePathFollower.h"

namespace Kavu::Brask::Gameplay {
namespace {

TEST(GroundLevelFollowerTest, EnabledItEasesTheHeightOntoTheFloorWithoutOvershooting) {
    struct Case {
        bool enabled = true;
        float input = 0.0f;
        float expected = 0.0f;
    };
    // One call moves the height by at most 0.01 towards the floor at 2.23, from above or below:
    // 2.5 gives 2.49 and 2.0 gives 2.01. When less than a step remains, as with 2.235 or 2.225,
    // the result is the floor itself.
    const Case cases[] = {
        {.input = 2.5f, .expected = 2.49f},   {.input = 2.235f, .expected = 2.23f},
        {.input = 2.23f, .expected = 2.23f},  {.input = 2.0f, .expected = 2.01f},
        {.input = 2.225f, .expected = 2.23f}, {.enabled = false, .input = 2.5f, .expected = 2.5f},
    };
    const auto pathFollower = std::make_shared<Testing::FakePathFollower>();
    const auto height = std::make_shared<VerticalPositionProvider>();
    height->SetMinVerticalPosition(2.23f);
    GroundLevelFollower follower(pathFollower, height);
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.input << (row.enabled ? " enabled" : " disabled"));
        follower.SetEnabled(row.enabled);
        // The input is passed in and the result returned, so one follower can serve all rows
        // without the heights carrying over.
        EXPECT_FLOAT_EQ(follower.GetFixedVerticalPosition(row.input), row.expected);
    }
}

TEST(GroundLevelFollowerTest, EnabledItTurnsTheObjectAsThePathFollowerDoes) {
    const auto pathFollower = std::make_shared<Testing::FakePathFollower>();
    pathFollower->rotation = Platform::Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    GroundLevelFollower follower(pathFollower, std::make_shared<VerticalPositionProvider>());
    EXPECT_FALSE(follower.Enabled());
    EXPECT_EQ(follower.GetFixedRotationY(0.25f), 0.25f);
    follower.SetEnabled(true);
    // The value is the y component of a quaternion, about 0.707 for a 90 degree turn, not an angle
    // in degrees.
    EXPECT_EQ(follower.GetFixedRotationY(0.25f), pathFollower->rotation.y);
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay
