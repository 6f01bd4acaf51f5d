/*
 * Checks the switch that turns a body part's collider on and off, and the collection that drives
 * several such parts as one. The tests run on the headless engine's physics, so a part that is on
 * is proved by a real collision with an overlapping object, and frames must be run before contacts
 * are reported.
 */
#include "persons/health/hits/PhysicsController.h"

#include <gtest/gtest.h>

#include <memory>

#include "persons/health/hits/PhysicsCollectionController.h"
#include "platform/engine/Collision.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Hits = Kavu::Brask::Gameplay::Items::Persons::Hits;
namespace Eng = Kavu::Platform::Engine;
namespace Physics = Kavu::Platform::Physics;

// Counts the collisions reported to its object, so a test can tell solid contact from none.
class Prop : public Eng::Component {
public:
    void OnCollisionEnter(const Eng::Collision&) override { ++hits; }
    int hits = 0;
};

class PhysicsControllerTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Engine().CreateScene("Level");
    }

    // A body part whose collider content left a trigger.
    std::shared_ptr<Hits::PhysicsController> Part(const char* name) {
        // `collider` is overwritten on each call and so refers to the part made last.
        const auto object = scene->CreateChild(name);
        collider = object->AddComponent<Physics::SphereCollider>();
        collider->SetIsTrigger(true);
        return object->AddComponent<Hits::PhysicsController>();
    }

    std::shared_ptr<Eng::Scene> scene;
    std::shared_ptr<Physics::SphereCollider> collider;
};

TEST_F(PhysicsControllerTest, APartStartsOffAndSwitchedOnIsSolidAndTouchesWhatItOverlaps) {
    const auto prop = scene->CreateChild("Prop");
    prop->AddComponent<Physics::RigidBody>();
    prop->AddComponent<Physics::SphereCollider>();
    const auto touched = prop->AddComponent<Prop>();

    // The part and the prop are both created without a position, so they overlap from the start.
    const auto fist = Part("Fist");
    EXPECT_FALSE(collider->Enabled());
    EXPECT_FALSE(fist->Enabled());
    // Frames pass with the part overlapping the prop, yet a part that is off must report nothing.
    RunFrames(2);
    EXPECT_EQ(touched->hits, 0);

    // Switching on also clears the trigger flag that Part set. One frame is then enough for the
    // contact to be reported.
    fist->SetEnabled(true);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_FALSE(collider->IsTrigger());
    EXPECT_TRUE(fist->Enabled());
    RunFrames(1);
    EXPECT_EQ(touched->hits, 1);

    // Switching off disables the collider but does not bring the trigger flag back.
    fist->SetEnabled(false);
    EXPECT_FALSE(collider->Enabled());
    EXPECT_FALSE(collider->IsTrigger());
}

// The write is silently ignored, so the part still reads as off after being switched on.
TEST_F(PhysicsControllerTest, APartWithoutColliderReadsOffAndIgnoresWrites) {
    const auto part = scene->CreateChild("Empty")->AddComponent<Hits::PhysicsController>();
    part->SetEnabled(true);
    EXPECT_FALSE(part->Enabled());
}

// Writing goes to every part, while reading is true only if all of them are on: one part switched
// off on its own makes the whole collection read as off.
TEST_F(PhysicsControllerTest, TheCollectionIsOnOnlyWhenEveryPartIsAndSwitchesThemAll) {
    const auto left = Part("Left");
    const auto right = Part("Right");
    const auto collection = scene->CreateChild("Player")->AddComponent<Hits::PhysicsCollectionController>(
        [&](Hits::PhysicsCollectionController& c) {
            c._physicsControllers = {left, right};
        });
    EXPECT_FALSE(collection->Enabled());
    collection->SetEnabled(true);
    EXPECT_TRUE(left->Enabled());
    EXPECT_TRUE(right->Enabled());
    EXPECT_TRUE(collection->Enabled());
    right->SetEnabled(false);
    EXPECT_FALSE(collection->Enabled());

    // With no parts there is none that is off, so an empty collection reads as on.
    const auto none = scene->CreateChild("Nobody")->AddComponent<Hits::PhysicsCollectionController>();
    EXPECT_TRUE(none->Enabled());
}

}  // namespace
