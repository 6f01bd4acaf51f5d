/*
 * Places objects in a scene, runs frames and checks which collisions, pushes and presses reached
 * them. Most objects are spheres of radius 1, so two of them overlap when their centres are less
 * than 2 apart. Enters are collected by a component on each object and come when a frame runs,
 * while explosions and sphere queries are checked right after the call, without a frame. A last
 * table compares bare shapes and needs no engine.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Collision.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Platform::Physics {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// Keeps what the engine told its object.
class Toucher : public Engine::Component {
public:
    // Every enter is kept, so the size of the list is the number of times the object was told.
    void OnCollisionEnter(const Engine::Collision& collision) override {
        enters.push_back(collision);
        // The entry "A>C" means that A was told about C. The journal belongs to the test and must
        // outlive the frames run after it is set; left null, enters are just collected.
        if (journal != nullptr) {
            journal->push_back(SceneObject().Name() + ">" + collision.otherObject->Name());
        }
    }
    void OnPointerPress() override { ++presses; }

    std::vector<Engine::Collision> enters;
    int presses = 0;
    // Where the enters of several objects are written in the order they came, when set.
    std::vector<std::string>* journal = nullptr;
};

class PhysicsWorldTest : public Testing::EngineFixture {
protected:
    // The base set-up comes first, as the scene is made by its engine. The scene's name leads the
    // paths in logs and presses, as in "Test/Mover".
    void SetUp() override {
        EngineFixture::SetUp();
        _scene = Engine().CreateScene("Test");
    }

    // The body is null for an object made without one, so check before using it. The collider is
    // held by its base type, which is enough for enabling it or making it a trigger.
    struct Thing {
        std::shared_ptr<Engine::SceneObject> object;
        std::shared_ptr<Collider> collider;
        std::shared_ptr<RigidBody> body;
        std::shared_ptr<Toucher> toucher;
    };

    // A unit sphere at `position`; with a body unless told otherwise, the body kinematic so that only the test
    // moves it.
    Thing MakeSphere(const std::string& name, Vector3 position, bool withBody = true) {
        Thing thing;
        thing.object = _scene->CreateChild(name);
        thing.object->Transform().SetPosition(position);
        auto sphere = thing.object->AddComponent<SphereCollider>();
        sphere->SetRadius(1.0f);
        thing.collider = sphere;
        if (withBody) {
            thing.body = thing.object->AddComponent<RigidBody>();
            thing.body->SetIsKinematic(true);
        }
        thing.toucher = thing.object->AddComponent<Toucher>();
        return thing;
    }

    std::shared_ptr<Engine::Scene> _scene;
};

TEST_F(PhysicsWorldTest, AnEnterReachesBothObjectsOnceWhenTheyStartToOverlapAndAgainAfterParting) {
    auto mover = MakeSphere("Mover", {5.0f, 0.0f, 0.0f});
    auto standing = MakeSphere("Standing", {0.0f, 0.0f, 0.0f}, false);

    RunFrames(1);
    EXPECT_TRUE(mover.toucher->enters.empty());

    // From 5 apart to 1 apart, which is under the reach of 2, so this frame brings the first
    // enter.
    mover.object->Transform().SetPosition({1.0f, 0.0f, 0.0f});
    RunFrames(1);
    ASSERT_EQ(mover.toucher->enters.size(), 1u);
    ASSERT_EQ(standing.toucher->enters.size(), 1u);
    const auto& toMover = mover.toucher->enters[0];
    EXPECT_EQ(toMover.otherObject, standing.object);
    EXPECT_EQ(toMover.otherCollider, standing.collider);
    // The standing object has no body, so the mover is given null here, while the standing one is
    // given the mover's body below.
    EXPECT_EQ(toMover.otherBody, nullptr);
    ASSERT_EQ(toMover.contacts.size(), 1u);
    // The mover spans 0 to 2 along x and the standing sphere -1 to 1, so they share 0 to 1 and the
    // point is its middle.
    EXPECT_EQ(toMover.contacts[0].point, (Vector3{0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(toMover.contacts[0].otherCollider, standing.collider);
    const auto& toStanding = standing.toucher->enters[0];
    EXPECT_EQ(toStanding.otherObject, mover.object);
    EXPECT_EQ(toStanding.otherBody, mover.body);
    EXPECT_EQ(toStanding.contacts[0].otherCollider, mover.collider);
    ExpectLogged({"physics", "Test/Mover", "CollisionEnter", {{"other", "Test/Standing"}, {"point", "(0.5, 0, 0)"}}});

    // Three more frames of the same overlap must add nothing: an enter marks the start of contact,
    // not its lasting.
    RunFrames(3);
    EXPECT_EQ(mover.toucher->enters.size(), 1u);

    mover.object->Transform().SetPosition({5.0f, 0.0f, 0.0f});
    // The frame spent apart is what ends the contact. With both moves made before a single frame,
    // the parting would go unseen and no second enter would be due.
    RunFrames(1);
    mover.object->Transform().SetPosition({0.5f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(mover.toucher->enters.size(), 2u);
    EXPECT_EQ(standing.toucher->enters.size(), 2u);
}

TEST_F(PhysicsWorldTest, AColliderEnabledInsideAnotherEntersAtTheNextPhysicsPhase) {
    auto inside = MakeSphere("Inside", {0.0f, 0.0f, 0.0f});
    auto around = MakeSphere("Around", {0.2f, 0.0f, 0.0f}, false);
    // Turned off before the first frame, because at 0.2 apart the pair would otherwise enter in
    // it.
    inside.collider->SetEnabled(false);
    RunFrames(2);
    EXPECT_TRUE(inside.toucher->enters.empty());

    inside.collider->SetEnabled(true);
    // Enabling by itself tells nobody; the enter waits for the frame below.
    EXPECT_TRUE(inside.toucher->enters.empty());
    RunFrames(1);
    EXPECT_EQ(inside.toucher->enters.size(), 1u);
    EXPECT_EQ(around.toucher->enters.size(), 1u);
}

TEST_F(PhysicsWorldTest, PairsThatNeverEnter) {
    struct Case {
        const char* name;
        bool secondIsTrigger = false;
        bool secondHasBody = true;
        bool firstHasBody = true;
        bool secondInactive = false;
        bool sameObject = false;
    };
    const Case cases[] = {
        {.name = "a trigger", .secondIsTrigger = true},
        {.name = "neither has a body", .secondHasBody = false, .firstHasBody = false},
        {.name = "an inactive object", .secondInactive = true},
        {.name = "two colliders of one body", .sameObject = true},
    };
    float x = 0.0f;
    for (const auto& row : cases) {
        // Rows differ in one hindrance each; at 0.5 apart, two separate spheres would otherwise
        // enter. Objects of earlier rows stay in the scene, hence the growing x.
        SCOPED_TRACE(row.name);
        // Each pair far from the others.
        x += 100.0f;
        auto first = MakeSphere(std::string("First ") + row.name, {x, 0.0f, 0.0f}, row.firstHasBody);
        // In the row with two colliders on one object there is no second toucher, so both checks
        // below read the same one.
        std::shared_ptr<Toucher> secondToucher = first.toucher;
        if (row.sameObject) {
            first.object->AddComponent<BoxCollider>();
        } else {
            auto second = MakeSphere(std::string("Second ") + row.name, {x + 0.5f, 0.0f, 0.0f}, row.secondHasBody);
            second.collider->SetIsTrigger(row.secondIsTrigger);
            second.object->SetActive(!row.secondInactive);
            secondToucher = second.toucher;
        }
        RunFrames(2);
        EXPECT_TRUE(first.toucher->enters.empty());
        EXPECT_TRUE(secondToucher->enters.empty());
    }
}

TEST_F(PhysicsWorldTest, EntersArriveInThePreOrderOfTheirPairsWhateverTheirOrderAlongThePath) {
    std::vector<std::string> journal;
    // Made in this order; along x they stand B, D, E, C, A, each within reach of its neighbours only.
    const std::pair<const char*, float> places[] = {{"A", 6.0f}, {"B", 0.0f}, {"C", 4.5f}, {"D", 1.5f}, {"E", 3.0f}};
    for (const auto& [name, x] : places) {
        // The returned Thing is dropped at once, yet the object lives on in the scene and keeps
        // writing to the journal.
        MakeSphere(name, {x, 0.0f, 0.0f}).toucher->journal = &journal;
    }

    RunFrames(1);

    // Neighbours stand 1.5 apart and the next but one 3, so four pairs touch: B-D, D-E, E-C and
    // C-A along x. They are reported by the earlier made object of the pair, then by the later
    // one, and within a pair the earlier made is told first.
    EXPECT_EQ(journal, (std::vector<std::string>{"A>C", "C>A", "B>D", "D>B", "C>E", "E>C", "D>E", "E>D"}));
}

TEST_F(PhysicsWorldTest, ABodyPassingStandingCollidersEntersEachOnceEachWay) {
    auto mover = MakeSphere("Mover", {-5.0f, 0.0f, 0.0f});
    mover.body->SetIsKinematic(false);
    mover.body->SetUseGravity(false);
    std::vector<Thing> standing;
    for (int i = 0; i < 4; ++i) {
        standing.push_back(
            MakeSphere("Standing " + std::to_string(i), {4.0f * static_cast<float>(i), 0.0f, 0.0f}, false));
    }

    // Half a unit a frame: each standing collider stays within reach for several frames while the mover's place
    // among them along the path changes.
    mover.body->SetVelocity({50.0f, 0.0f, 0.0f});
    // 44 frames of half a unit take the mover from -5 to 17. The last sphere stands at 12 and its
    // reach ends at 14, so the mover has left it and the way back must bring new enters.
    RunFrames(44);
    ASSERT_GT(mover.object->Transform().Position().x, 16.0f);
    mover.body->SetVelocity({-50.0f, 0.0f, 0.0f});
    RunFrames(44);

    // Four standing spheres, once on the way out and once on the way back.
    EXPECT_EQ(mover.toucher->enters.size(), 8u);
    for (const auto& thing : standing) {
        SCOPED_TRACE(thing.object->Name());
        EXPECT_EQ(thing.toucher->enters.size(), 2u);
    }
}

TEST_F(PhysicsWorldTest, BodiesThatAllJumpInOneFrameStillEnterWhereTheyLand) {
    constexpr int Count = 40;
    std::vector<Thing> bodies;
    std::vector<Thing> standing;
    for (int i = 0; i < Count; ++i) {
        const float x = 10.0f * static_cast<float>(i);
        bodies.push_back(MakeSphere("Body " + std::to_string(i), {x, 0.0f, 0.0f}));
        standing.push_back(MakeSphere("Standing " + std::to_string(i), {x + 5.0f, 0.0f, 0.0f}, false));
    }
    // Bodies and standing spheres are 5 apart here, so this frame brings no enters but lets the
    // physics see the first order.
    RunFrames(1);

    // The bodies' order along the path turned round at once, each next to a standing collider.
    for (int i = 0; i < Count; ++i) {
        // Body 0 goes from 0 to 394.5, next to standing 39 at 395, and body 39 from 390 to 4.5,
        // next to standing 0 at 5. The nearest other sphere is more than 9 away, so exactly one
        // enter each is due.
        bodies[i].object->Transform().SetPosition({10.0f * static_cast<float>(Count - 1 - i) + 4.5f, 0.0f, 0.0f});
    }
    RunFrames(1);

    for (int i = 0; i < Count; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(bodies[i].toucher->enters.size(), 1u);
        EXPECT_EQ(bodies[i].toucher->enters[0].otherObject, standing[Count - 1 - i].object);
    }
}

TEST_F(PhysicsWorldTest, TurnedBoxesReachAlongThePathAsFarAsTheyTurn) {
    // Sizes are full lengths and angles are degrees. The long box turned by 90 reaches x = 5 and
    // the sphere begins at 4.5. Turned by 45, its end lies near (3.54, 3.54) in x and z, about
    // 0.65 from the sphere's centre. The box off its origin has its centre turned to x = 5.
    struct Case {
        const char* name;
        Vector3 size;
        Vector3 euler;
        Vector3 center{};
        Vector3 sphereAt;
    };
    // Each box's own x half size is 0.1 (or its centre off its object); turned, it reaches the sphere's unit
    // radius.
    const Case cases[] = {
        {.name = "a long box turned about y",
         .size = {0.2f, 0.2f, 10.0f},
         .euler = {0, 90, 0},
         .sphereAt = {5.5f, 0, 0}},
        {.name = "a tall box turned about z",
         .size = {0.2f, 10.0f, 0.2f},
         .euler = {0, 0, 90},
         .sphereAt = {-5.5f, 0, 0}},
        {.name = "a long box half turned",
         .size = {0.2f, 0.2f, 10.0f},
         .euler = {0, 45, 0},
         .sphereAt = {4.0f, 0, 4.0f}},
        {.name = "a box off its object's origin, turned about y",
         .size = {0.2f, 0.2f, 0.2f},
         .euler = {0, 90, 0},
         .center = {0, 0, 5.0f},
         .sphereAt = {5.5f, 0, 0}},
    };
    float z = 0.0f;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case far from the others across the path.
        z += 100.0f;
        auto box = _scene->CreateChild(std::string("Box ") + row.name);
        box->Transform().SetPositionAndRotation({0.0f, 0.0f, z},
                                                Quaternion::Euler(row.euler.x, row.euler.y, row.euler.z));
        const auto collider = box->AddComponent<BoxCollider>();
        collider->SetSize(row.size);
        collider->SetCenter(row.center);
        // The box has no body, so the pair depends on the one the sphere gets by default.
        auto sphere = MakeSphere(row.name, row.sphereAt + Vector3{0.0f, 0.0f, z});
        RunFrames(1);
        EXPECT_EQ(sphere.toucher->enters.size(), 1u);
    }
}

TEST_F(PhysicsWorldTest, CollidersAtNoNumberLeaveTheOtherPairsAlone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Thing> lost;
    std::vector<Thing> pairs;
    // Enough colliders for the sort to take its general path, one at no number between the two of each pair.
    for (int i = 0; i < 12; ++i) {
        // x falls from 120 to 10 as the objects are made, so their order along the path is the
        // reverse of their making. Comparisons with NaN are false, which can upset a sort that
        // uses plain less-than and part the two halves of a pair.
        const float x = 10.0f * static_cast<float>(12 - i);
        pairs.push_back(MakeSphere("First " + std::to_string(i), {x, 0.0f, 0.0f}));
        lost.push_back(MakeSphere("Lost " + std::to_string(i), {nan, 0.0f, 0.0f}));
        pairs.push_back(MakeSphere("Second " + std::to_string(i), {x + 0.5f, 0.0f, 0.0f}, false));
    }

    // More than one frame, because a pair lost in one order and found in the next would enter
    // twice.
    RunFrames(3);

    for (const auto& thing : lost) {
        EXPECT_TRUE(thing.toucher->enters.empty());
    }
    for (const auto& thing : pairs) {
        SCOPED_TRACE(thing.object->Name());
        EXPECT_EQ(thing.toucher->enters.size(), 1u);
    }
}

TEST_F(PhysicsWorldTest, BodiesFallUnderGravityUnlessKinematicOrWithoutGravity) {
    auto falling = MakeSphere("Falling", {0.0f, 10.0f, 0.0f});
    falling.body->SetIsKinematic(false);
    auto floating = MakeSphere("Floating", {20.0f, 10.0f, 0.0f});
    floating.body->SetIsKinematic(false);
    floating.body->SetUseGravity(false);
    floating.body->SetVelocity({1.0f, 0.0f, 0.0f});
    auto held = MakeSphere("Held", {40.0f, 10.0f, 0.0f});
    held.body->SetVelocity({1.0f, 0.0f, 0.0f});

    RunFrames(2);

    // Two frames of 0.01 give 0.02 seconds of falling.
    EXPECT_NEAR(falling.body->Velocity().y, -9.81f * 0.02f, 1e-5f);
    // Velocity first, then the move, each frame: 0.0981 × 0.01 + 0.1962 × 0.01.
    EXPECT_NEAR(falling.object->Transform().Position().y, 10.0f - 0.002943f, 1e-5f);
    EXPECT_NEAR(floating.object->Transform().Position().x, 20.02f, 1e-5f);
    EXPECT_EQ(floating.body->Velocity(), (Vector3{1.0f, 0.0f, 0.0f}));
    // A kinematic body stays put although it has a velocity and gravity is on.
    EXPECT_EQ(held.object->Transform().Position(), (Vector3{40.0f, 10.0f, 0.0f}));
}

TEST_F(PhysicsWorldTest, AnExplosionPushesBodiesAwayWithinItsRadiusOnly) {
    struct Case {
        const char* name;
        Vector3 position;
        bool kinematic = false;
        float mass = 1.0f;
        Vector3 velocity{};
    };
    // The push fades evenly with distance and is divided by mass: at 2 of 4 it is 10 × (1 - 0.5) =
    // 5, and with mass 2 it is 2.5. At the very centre there is no direction away, so the full 10
    // goes upwards. The kinematic body is well within the radius and still gets nothing.
    const Case cases[] = {
        {.name = "at half the radius", .position = {2.0f, 0.0f, 0.0f}, .velocity = {5.0f, 0.0f, 0.0f}},
        {.name = "heavier", .position = {0.0f, 0.0f, -2.0f}, .mass = 2.0f, .velocity = {0.0f, 0.0f, -2.5f}},
        {.name = "at the centre", .position = {0.0f, 0.0f, 0.0f}, .velocity = {0.0f, 10.0f, 0.0f}},
        {.name = "beyond the radius", .position = {4.5f, 0.0f, 0.0f}},
        {.name = "kinematic", .position = {1.0f, 0.0f, 0.0f}, .kinematic = true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto thing = MakeSphere(row.name, row.position);
        thing.body->SetIsKinematic(row.kinematic);
        thing.body->SetMass(row.mass);
        thing.body->AddExplosionForce(10.0f, {0.0f, 0.0f, 0.0f}, 4.0f);
        // Read without running a frame, so the push must act at the call and gravity has no part
        // in the value.
        EXPECT_EQ(thing.body->Velocity(), row.velocity);
    }
    ExpectLogged({"physics",
                  "Test/at half the radius",
                  "Explosion",
                  {{"force", "10"}, {"center", "(0, 0, 0)"}, {"radius", "4"}, {"velocity", "(5, 0, 0)"}}});
    // A body out of reach leaves no record, rather than one with a zero velocity.
    ExpectNotLogged({"physics", "Test/beyond the radius", "Explosion", {}});
}

TEST_F(PhysicsWorldTest, OverlapSphereFindsEnabledCollidersOfActiveObjectsTriggersIncluded) {
    auto solid = MakeSphere("Solid", {2.0f, 0.0f, 0.0f});
    auto trigger = MakeSphere("Trigger", {-2.0f, 0.0f, 0.0f});
    trigger.collider->SetIsTrigger(true);
    auto disabled = MakeSphere("Disabled", {0.0f, 2.0f, 0.0f});
    disabled.collider->SetEnabled(false);
    auto far = MakeSphere("Far", {10.0f, 0.0f, 0.0f});

    // A radius of 1.5 plus the spheres' 1 reaches centres closer than 2.5. Disabled, at 2, is near
    // enough and is left out for being off; Far, at 10, is out of reach.
    const auto found = PhysicsWorld::OverlapSphere({0.0f, 0.0f, 0.0f}, 1.5f);

    ASSERT_EQ(found.size(), 2u);
    // Found in the order they were made: along x the trigger, at -2, would come first.
    EXPECT_EQ(found[0], solid.collider);
    EXPECT_EQ(found[1], trigger.collider);
}

TEST_F(PhysicsWorldTest, APressReachesOnlyAnActiveObjectWithAnEnabledCollider) {
    // None of these has a body; a press needs just the collider.
    auto pressed = MakeSphere("Pressed", {0.0f, 0.0f, 0.0f}, false);
    auto disabled = MakeSphere("Disabled", {10.0f, 0.0f, 0.0f}, false);
    disabled.collider->SetEnabled(false);
    auto inactive = MakeSphere("Inactive", {20.0f, 0.0f, 0.0f}, false);
    inactive.object->SetActive(false);

    Engine::Input::PressCollider("Test/Pressed");
    Engine::Input::PressCollider("Test/Disabled");
    Engine::Input::PressCollider("Test/Inactive");
    // No object has this name, and such a press must not disturb the others.
    Engine::Input::PressCollider("Test/Nothing");
    RunFrames(1);

    EXPECT_EQ(pressed.toucher->presses, 1);
    EXPECT_EQ(disabled.toucher->presses, 0);
    EXPECT_EQ(inactive.toucher->presses, 0);
    ExpectLogged({"input", "Test/Pressed", "PressCollider", {}});
    ExpectLogged({"input", "Test/Disabled", "Ignored", {{"kind", "collider"}}});
    ExpectLogged({"input", "Test/Inactive", "Ignored", {{"kind", "collider"}}});
}

TEST(ColliderShapeTest, OverlapsByShape) {
    const auto sphere = [](Vector3 center, float radius) { return WorldShape::Sphere(center, radius); };
    // Takes half sizes, unlike SetSize on the collider, and turns the box about y in degrees.
    const auto box = [](Vector3 center, Vector3 half, float yaw = 0.0f) {
        return WorldShape::Box(center, half, Quaternion::Euler(0.0f, yaw, 0.0f));
    };
    struct Case {
        const char* name;
        WorldShape a;
        WorldShape b;
        bool overlaps;
    };
    const Vector3 unit{0.5f, 0.5f, 0.5f};
    // Touching at exactly the summed radii is no overlap. Near the corner each axis is 0.3 off,
    // within the radius, but the distance is about 0.52, just over 0.5. A unit box turned by 45
    // reaches about 0.707, which brings its corner within 0.39 of the sphere at 1.1. The last two
    // boxes overlap on the world's x and z; on their own turned axis they lie 1.41 apart and reach
    // 1 together.
    const Case cases[] = {
        {.name = "spheres apart", .a = sphere({0, 0, 0}, 1), .b = sphere({2.5f, 0, 0}, 1), .overlaps = false},
        {.name = "spheres touching", .a = sphere({0, 0, 0}, 1), .b = sphere({2, 0, 0}, 1), .overlaps = false},
        {.name = "spheres crossing", .a = sphere({0, 0, 0}, 1), .b = sphere({1.9f, 0, 0}, 1), .overlaps = true},
        {.name = "sphere by a box's face",
         .a = sphere({0.9f, 0, 0}, 0.5f),
         .b = box({0, 0, 0}, unit),
         .overlaps = true},
        {.name = "sphere off a box's corner",
         .a = sphere({0.8f, 0.8f, 0.8f}, 0.5f),
         .b = box({0, 0, 0}, unit),
         .overlaps = false},
        {.name = "sphere by a turned box's corner",
         .a = sphere({1.1f, 0, 0}, 0.5f),
         .b = box({0, 0, 0}, unit, 45.0f),
         .overlaps = true},
        {.name = "boxes apart", .a = box({0, 0, 0}, unit), .b = box({1.2f, 0, 0}, unit), .overlaps = false},
        {.name = "boxes crossing", .a = box({0, 0, 0}, unit), .b = box({0.9f, 0.9f, 0}, unit), .overlaps = true},
        {.name = "a turned box's corner in a box",
         .a = box({0, 0, 0}, unit),
         .b = box({1.15f, 0, 0}, unit, 45.0f),
         .overlaps = true},
        {.name = "turned boxes apart on an edge axis",
         .a = box({0, 0, 0}, unit, 45.0f),
         .b = box({1.0f, 0, 1.0f}, unit, 45.0f),
         .overlaps = false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Overlaps(row.a, row.b), row.overlaps);
        // The answer must not depend on which shape comes first, which matters most where a sphere
        // meets a box.
        EXPECT_EQ(Overlaps(row.b, row.a), row.overlaps);
    }
}

}  // namespace
}  // namespace Kavu::Platform::Physics
