#include "persons/player/installations/PlayerBaseScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "persons/player/installations/PlayerScope.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using Kavu::Brask::Gameplay::Items::Persons::Players::Installations::PlayerScope;

class PlayerBaseScopeTest : public Kavu::Testing::EngineFixture {};

// A scope that could not compose has reported why; its start hands no tap handler over and adds no second line.
TEST_F(PlayerBaseScopeTest, AScopeThatFailedToComposeStartsWithoutASecondErrorLine) {
    std::shared_ptr<PlayerScope> scope;
    Engine().BuildScene("Street", [&](Kavu::Platform::Engine::Scene& scene) {
        scope = scene.CreateChild("Player")->AddComponent<PlayerScope>();
    });
    RunFrames(2);
    EXPECT_FALSE(scope->Container());
    const auto lines = ErrorLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("PersonCollisionController is not set"), std::string::npos) << lines[0];
    ExpectErrorLine("PersonCollisionController is not set");
}

}  // namespace
