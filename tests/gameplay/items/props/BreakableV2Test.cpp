/*
 * Strikes a crate with a kinematic sphere and checks when it breaks and what takes its place.
 * MakeBreakable builds the crate with the settings of the test, counts its Break notifications in
 * breaks and runs one frame before the test goes on. Strike then puts the sphere into the crate
 * for a frame and takes it out again. Since breaks is shared by the whole test, rows that build
 * their own crate reset it first.
 */
#include "gameplay/items/props/controllers/BreakableV2.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scenes/Template.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Testing {
namespace {

namespace Eng = Platform::Engine;
namespace Physics = Platform::Physics;
using Brask::Gameplay::Items::Props::Controllers::BreakableV2;
using Eng::Quaternion;
using Eng::Vector3;

class BreakableV2Test : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Engine().CreateScene("Level");
        striker = scene->CreateChild("Striker");
        striker->Transform().SetPosition(Away);
        striker->AddComponent<Physics::SphereCollider>();
        strikerBody = striker->AddComponent<Physics::RigidBody>();
        // A kinematic striker stays where the test puts it, so neither gravity nor an earlier
        // impact changes the next strike.
        strikerBody->SetIsKinematic(true);
    }

    // A breakable variant at a pose, with its collider, renderer and body, set up by `configure`.
    std::shared_ptr<BreakableV2> MakeBreakable(const std::function<void(BreakableV2&)>& configure, bool withBody = true,
                                               bool kinematic = false) {
        auto object = scene->CreateChild("Crate");
        object->Transform().SetPositionAndRotation(Here, Turned);
        object->AddComponent<Physics::BoxCollider>();
        object->AddComponent<Eng::Renderer>();
        if (withBody) {
            auto body = object->AddComponent<Physics::RigidBody>();
            body->SetIsKinematic(kinematic);
            // Without gravity a crate that is not kinematic does not fall away from the place
            // where the striker arrives.
            body->SetUseGravity(false);
        }
        // Added last, so the collider, the renderer and the body are already on the object when
        // the breakable is set up.
        auto breakable = object->AddComponent<BreakableV2>([&](BreakableV2& b) {
            // Set before configure runs, so a test can still take the templates away again.
            b.BrokenTemplates = {Debris};
            configure(b);
        });
        breakable->Break().Subscribe([this] { ++breaks; });
        // The tests look at the prespawned object or at the disabled crate right after this frame,
        // so it must not be dropped.
        RunFrames(1);
        return breakable;
    }

    // One strike: the striker comes into the variant for a frame and leaves it again.
    void Strike(float mass) {
        // The mass is set before the move because the impact grows with it. Leaving again matters
        // too: it makes the next arrival a new contact instead of a lasting one.
        strikerBody->SetMass(mass);
        striker->Transform().SetPosition(Here);
        RunFrames(1);
        striker->Transform().SetPosition(Away);
        RunFrames(1);
    }

    static constexpr Vector3 Here{10.0f, 2.0f, 0.0f};
    static constexpr Vector3 Away{10.0f, 50.0f, 0.0f};
    const Quaternion Turned = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const std::shared_ptr<const Platform::Scenes::Template> Debris =
        std::make_shared<const Platform::Scenes::Template>(Platform::Scenes::Template{"Debris", nullptr});
    std::shared_ptr<Eng::Scene> scene;
    std::shared_ptr<Eng::SceneObject> striker;
    std::shared_ptr<Physics::RigidBody> strikerBody;
    int breaks = 0;
};

TEST_F(BreakableV2Test, BreaksOnAStrongEnoughImpactOrOnceItsHitPointsAreUsedUp) {
    struct Case {
        const char* name;
        bool useForce = false;
        float force = 0.0f;
        bool useHp = false;
        float maxHp = 0.0f;
        float mass = 1.0f;
        // The strike that breaks it; 0 for none of three.
        int breakingStrike = 0;
    };
    // The impact comes to 95 per unit of mass, so mass 2 gives 190. That beats 150 at once but
    // never 200, as impacts do not add up in the force test. Hit points do: 200 - 114 leaves 86,
    // which the second strike uses up. In the last row 190 exceeds both limits, and still one
    // break is expected.
    const Case cases[] = {
        {.name = "mass 2 against 150 (190)", .useForce = true, .force = 150.0f, .mass = 2.0f, .breakingStrike = 1},
        {.name = "mass 2 against 200 (190)", .useForce = true, .force = 200.0f, .mass = 2.0f, .breakingStrike = 0},
        {.name = "hit points 200, mass 1.2 (114 a strike)",
         .useHp = true,
         .maxHp = 200.0f,
         .mass = 1.2f,
         .breakingStrike = 2},
        {.name = "both tests in one impact break it once",
         .useForce = true,
         .force = 100.0f,
         .useHp = true,
         .maxHp = 50.0f,
         .mass = 2.0f,
         .breakingStrike = 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        breaks = 0;
        const auto breakable = MakeBreakable([&](BreakableV2& b) {
            b.UseCollisionForce = row.useForce;
            b.CollisionForce = row.force;
            b.UseHp = row.useHp;
            b.MaxHp = row.maxHp;
        });
        for (int strike = 1; strike <= 3; ++strike) {
            Strike(row.mass);
            // The expected count stays at 1 for the strikes after the breaking one, so a crate
            // that broke twice would fail here.
            EXPECT_EQ(breaks, row.breakingStrike != 0 && strike >= row.breakingStrike ? 1 : 0) << "strike " << strike;
        }
        // The old crate has to go before the next row, which puts its own at the same place.
        Eng::Destroy(breakable->SceneObject());
        RunFrames(1);
    }
}

TEST_F(BreakableV2Test, AKinematicVariantHandsTheStrikerWhatIsLeftOfItsImpact) {
    MakeBreakable(
        [](BreakableV2& b) {
            b.UseCollisionForce = true;
            b.CollisionForce = 150.0f;
        },
        true, true);
    strikerBody->SetMass(2.0f);
    striker->Transform().SetPosition(Here);
    // Just the arrival is played, without the way back that Strike adds, so the velocity is read
    // straight after the impact.
    RunFrames(1);
    EXPECT_EQ(breaks, 1);
    // The impact of 190 less the 150 spent on breaking leaves 40; divided by mass 2, that is a
    // speed of 20. It points down, away from where the striker came.
    EXPECT_EQ(strikerBody->Velocity(), (Vector3{0.0f, -20.0f, 0.0f}));
}

TEST_F(BreakableV2Test, TheBrokenObjectWaitsHiddenAndTakesTheVariantsPlaceOnce) {
    const auto breakable = MakeBreakable([](BreakableV2& b) {
        b.UseCollisionForce = true;
        b.CollisionForce = 10.0f;
    });
    // The broken object exists before any strike, inactive and hidden at the crate's position, so
    // the break can switch it on instead of creating it.
    const auto& broken = breakable->PrespawnedBroken();
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->Name(), "Prespawned destructible object");
    EXPECT_TRUE(broken->IsHidden());
    EXPECT_FALSE(broken->ActiveSelf());
    EXPECT_EQ(broken->Transform().Position(), Here);

    Strike(1.0f);
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(broken->ActiveSelf());
    EXPECT_EQ(broken->Transform().Position(), Here);
    EXPECT_NEAR(Quaternion::Dot(broken->Transform().Rotation(), Turned), 1.0f, 1e-6f);
    const auto& object = breakable->SceneObject();
    // The crate itself is not destroyed by the break. Its collider and renderer are off and its
    // body is kinematic, so it no longer shows or gets in the way of the debris.
    EXPECT_FALSE(object.FindComponent<Physics::Collider>()->Enabled());
    EXPECT_FALSE(object.FindComponent<Eng::Renderer>()->Enabled());
    EXPECT_TRUE(object.FindComponent<Physics::RigidBody>()->IsKinematic());

    // The break turned the collider off. Without turning it on again the second strike would touch
    // nothing, and the check would prove nothing about repeated breaks.
    object.FindComponent<Physics::Collider>()->SetEnabled(true);
    Strike(1.0f);
    EXPECT_EQ(breaks, 1) << "a later collision breaks nothing";
}

TEST_F(BreakableV2Test, AVariantThatCannotBreakIsDisabledWithAWarningNamingIt) {
    struct Case {
        const char* name;
        bool withBody;
        bool withTemplates;
        const char* warning;
    };
    // Each row takes away one thing a breakable needs and keeps the other, so each warning has a
    // single cause.
    for (const auto& row :
         {Case{"no rigid body", false, true, "Crate has no rigid body and is being disabled"},
          Case{"no broken templates", true, false, "Crate has no broken templates and is being disabled"}}) {
        SCOPED_TRACE(row.name);
        breaks = 0;
        const auto breakable = MakeBreakable(
            [&](BreakableV2& b) {
                b.UseCollisionForce = true;
                if (!row.withTemplates) {
                    b.BrokenTemplates.clear();
                }
            },
            row.withBody);
        ExpectLogged({"log", "", "Warning", {{"text", row.warning}}});
        EXPECT_FALSE(breakable->SceneObject().ActiveSelf());
        // Mass 5 is a far harder strike than those in the other tests, yet a disabled crate must
        // not react to it.
        Strike(5.0f);
        EXPECT_EQ(breaks, 0);
        Eng::Destroy(breakable->SceneObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Kavu::Testing
