/*
 * Checks that being issued by a ChaserProvider decides whether a chaser's Destroy reaches its
 * scene object. A chaser is built on the destroy part of its own object, StartChasing hands it to
 * the provider, and Get issues it. After that Get, Destroy leaves the object alive and raises no
 * event; without it, the object goes and the provider has no chaser left to issue. The order of
 * StartChasing, Get and Destroy is therefore what the two tests differ in.
 */
#include "enemies/DeniableDestroyChaser.h"

#include <gtest/gtest.h>

#include <memory>

#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/spawning/deactivation/ChaserProvider.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing::Enemies {
namespace {

namespace Enemies = Brask::Gameplay::Items::Persons::Enemies;
using Enemies::Hobos::Chasers::IHoboChaser;

// A hobo's chaser part with its kills left out: only its destruction is under test.
class TestHoboChaser : public Enemies::DeniableDestroyChaser,
                       public virtual Enemies::Hobos::Chasers::IHoboChaserImpl,
                       public virtual Platform::Engine::Managed {
public:
    explicit TestHoboChaser(std::shared_ptr<Brask::Gameplay::Spawning::PathItems::Destroy::ICanBeDestroyedImpl> part)
        : DeniableDestroyChaser(std::move(part)) {}

    // The kills throw at the call instead of returning a failed task, so a test that strays into
    // one stops right there.
    Platform::Async::Task<> KillPlayerNearChasmAsync() override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<> KillPlayerNearDownhillAsync() override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<> KillNearPropAsync() override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<> KillNearWallAsync() override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<> KillNearHoboAsync() override { throw Platform::Engine::NotImplementedError(); }
};

// Two hobos on the street, each destroyed through its own object's destroy part, and the scene's hobo provider.
class DeniableDestroyChaserTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine().BuildScene("Street", [&](Platform::Engine::Scene& scene) {
            // Objects and destroy parts are made in the same order, so destroyParts[0] belongs to
            // issuedObject and destroyParts[1] to otherObject. The chasers built after the scene
            // rely on these indexes.
            for (auto* hobo : {&issuedObject, &otherObject}) {
                *hobo = scene.CreateChild("Hobo");
                destroyParts.push_back((*hobo)->AddComponent<Brask::Gameplay::PositionableController>());
            }
        });
        issued = std::make_shared<TestHoboChaser>(destroyParts[0]);
        other = std::make_shared<TestHoboChaser>(destroyParts[1]);
        for (const auto& part : destroyParts) {
            // Both parts add to one counter, so 0 means that neither object was destroyed and 1
            // that just one was.
            part->Destroyed().Subscribe([this] { ++destroyedEvents; });
        }
    }

    std::shared_ptr<Platform::Engine::SceneObject> issuedObject;
    std::shared_ptr<Platform::Engine::SceneObject> otherObject;
    std::vector<std::shared_ptr<Brask::Gameplay::PositionableController>> destroyParts;
    std::shared_ptr<TestHoboChaser> issued;
    std::shared_ptr<TestHoboChaser> other;
    std::shared_ptr<Brask::Gameplay::Spawning::Deactivation::ChaserProvider<IHoboChaser>> provider =
        std::make_shared<Brask::Gameplay::Spawning::Deactivation::ChaserProvider<IHoboChaser>>();
    int destroyedEvents = 0;
};

TEST_F(DeniableDestroyChaserTest, AnIssuedChaserSurvivesDestroyAndStaysTheProvidersChaser) {
    provider->StartChasing(issued);
    // More than a check: this Get issues the chaser, and it has to come before Destroy for the
    // denial to apply.
    ASSERT_TRUE(provider->Get(0).IsIssued());
    issued->Destroy();
    // Gives a destruction that is put off to the end of the frame the time to show before the
    // object is looked at.
    RunFrames(1);
    EXPECT_TRUE(issuedObject->IsAlive());
    EXPECT_EQ(destroyedEvents, 0);
    EXPECT_TRUE(provider->Get(0).IsIssued());
}

TEST_F(DeniableDestroyChaserTest, AChaserNeverIssuedIsDestroyedAndForgottenByItsProvider) {
    provider->StartChasing(other);
    // No Get comes before this, since asking the provider would issue the chaser and turn this
    // into the other case.
    other->Destroy();
    RunFrames(1);
    EXPECT_FALSE(otherObject->IsAlive());
    EXPECT_EQ(destroyedEvents, 1);
    EXPECT_FALSE(provider->Get(0).IsIssued());
}

}  // namespace
}  // namespace Kavu::Testing::Enemies
