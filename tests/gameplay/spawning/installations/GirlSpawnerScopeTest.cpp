/*
 * Checks that a spawner scope hands out the camera target placed beneath it. The scene is built in
 * one callback, with the target, the spawner controller and finally the scope itself, which gets
 * its key and item template while being added. The target and the scope are kept in outer
 * variables because the assertions run after the build is over.
 */
#include "gameplay/spawning/installations/custom/GirlSpawnerScope.h"

#include <gtest/gtest.h>

#include <memory>

#include "gameplay/positioning/PositionableController.h"
#include "gameplay/spawning/installations/controllers/SpawnerController.h"
#include "persons/CameraLookAtAndFollowController.h"
#include "persons/ICameraLookAtAndFollowController.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Template.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Persons = Kavu::Brask::Gameplay::Items::Persons;
using Kavu::Brask::Gameplay::Spawning::Installations::Custom::GirlSpawnerScope;

class GirlSpawnerScopeTest : public Kavu::Testing::EngineFixture {};

TEST_F(GirlSpawnerScopeTest, TheGirlsSpawnerSharesItsCameraTargetWithWhatItSpawns) {
    std::shared_ptr<GirlSpawnerScope> scope;
    std::shared_ptr<Persons::CameraLookAtAndFollowController> target;
    Engine().BuildScene("Street", [&](Kavu::Platform::Engine::Scene& scene) {
        const auto spawner = scene.CreateChild("GirlSpawnerScope");
        const auto targetObject = spawner->CreateChild("CameraTarget");
        targetObject->AddComponent<Kavu::Brask::Gameplay::PositionableController>();
        target = targetObject->AddComponent<Persons::CameraLookAtAndFollowController>();
        spawner->AddComponent<Kavu::Brask::Gameplay::Spawning::Installations::Controllers::SpawnerController>();
        scope = spawner->AddComponent<GirlSpawnerScope>([](GirlSpawnerScope& s) {
            s._key = Kavu::Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey::Girl;
            // The template has a name and no build function; the test never asks the scope to
            // create an item from it.
            s._pathItemScope = std::make_shared<const Kavu::Platform::Scenes::Template>(
                Kavu::Platform::Scenes::Template{"Girl", nullptr});
        });
    });
    EXPECT_TRUE(
        Kavu::Platform::Engine::SameObject(scope->Resolve<Persons::ICameraLookAtAndFollowController>(), target));
    // An empty error log shows that the scope composed without complaint.
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
