/*
 * Composes a gameplay scope whose list of spawner groups repeats a key and expects the composition
 * to fail with one logged error that names this key. The scene is built in code: the spawners
 * controller receives its list first, and the scope is then pointed at it. The failure is read
 * from the error log, because it does not reach the test as an exception.
 */
#include "gameplay/scene/installations/GameplayScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/scene/installations/GameplaySpawnersController.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Gameplay::Installations {
namespace {

using Spawning::Installations::GroupScopes::SpawnerGroupScope;
using Spawning::Spawners::Keys::SpawnerGroupKey;

class GameplayScopeTest : public Kavu::Testing::EngineFixture {};

TEST_F(GameplayScopeTest, TwoGroupTemplatesOfOneKeyFailTheComposition) {
    const auto group = [](Platform::Engine::SceneObject& root) { root.AddComponent<SpawnerGroupScope>(); };
    Engine().BuildScene("GameplayScene", [&](Platform::Engine::Scene& scene) {
        const auto root = scene.CreateChild("GameplayScope");
        const auto spawners = root->AddComponent<GameplaySpawnersController>();
        // Trap comes first and third under different names, so it is the key that collides, and
        // the two entries need not be neighbours.
        spawners->_spawnerGroupScopes = {{SpawnerGroupKey::Trap, "Traps", group},
                                         {SpawnerGroupKey::Player, "Player", group},
                                         {SpawnerGroupKey::Trap, "MoreTraps", group}};
        // The reference is set after AddComponent has returned, so the test relies on the scene
        // being composed later than this line.
        root->AddComponent<GameplayScope>()->_gameplaySpawnersController = spawners;
    });

    ExpectErrorLine("Invalid component registration");
    ASSERT_EQ(ErrorLines().size(), 1u);
    // The key is printed by its name, which tells the reader of the log which group was listed
    // twice.
    EXPECT_NE(ErrorLines().front().find("An item with the same key has already been added. Key: Trap"),
              std::string::npos);
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay::Installations
