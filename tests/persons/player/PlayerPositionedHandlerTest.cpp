/*
 * Checks that the task from PositionedAsync is still pending when returned and completes
 * successfully once a single frame has run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "persons/player/PlayerPositionedHandler.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing {
namespace {

using PlayerPositionedHandlerTest = EngineFixture;

TEST_F(PlayerPositionedHandlerTest, ThePlayerIsPositionedOneFrameAfterItsFirstPlacement) {
    const auto handler = std::make_shared<Brask::Gameplay::Items::Persons::Players::PlayerPositionedHandler>();
    const auto positioned = handler->PositionedAsync();
    // Without this check a task that was finished from the start would pass too.
    EXPECT_FALSE(positioned.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(positioned.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Kavu::Testing
