/*
 * Follows a prop from the strike that breaks it to the reward it gives. With a key, the lite
 * variant breaks and starts a timed animation that ends in a collected key; without one, the heavy
 * variant breaks and the score is paid when asked for. Smash moves the striker in and returns the
 * time of the break, and the tests then let the clock run and compare logged events with that
 * moment. The fixtures with other sounds change the runner's clips in their constructors.
 */
#include "gameplay/items/props/path_items/Prop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "gameplay/items/props/controllers/BreakableV2.h"
#include "gameplay/items/props/controllers/PropController.h"
#include "gameplay/items/rust_keys/controllers/RustKeyController.h"
#include "gameplay/spawning/path_items/factories/props/PropParameters.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scenes/Template.h"
#include "tests/gameplay/items/ItemSceneFixture.h"

namespace Kavu::Testing::ItemScene {
namespace {

namespace Props = Brask::Gameplay::Items::Props;
namespace Physics = Platform::Physics;
using Eng::Vector3;
using Gameplay::Spawning::PathItems::Factories::Props::PropParameters;
using Gameplay::Timings::Pendulum::PendulumKind;
using Props::Controllers::BreakableV2;
using Props::Controllers::PlaceToBreak;

class PropTest : public ItemSceneFixture {
protected:
    void SetUp() override {
        // The base fixture has to run first, as it creates the scene that the striker is added to.
        ItemSceneFixture::SetUp();
        striker = scene->CreateChild("Player");
        striker->Transform().SetPosition(Away);
        striker->AddComponent<Physics::SphereCollider>();
        auto body = striker->AddComponent<Physics::RigidBody>();
        body->SetIsKinematic(true);
        body->SetMass(2.0f);
    }

    std::shared_ptr<Props::PathItems::Prop> Spawn(bool hasKey) { return SpawnProp(hasKey); }

    // Brings the striker into the prop and returns the moment of the break.
    std::int64_t Smash() {
        // The striker stays inside the prop, since one break is enough. The clock is read after a
        // single frame, so the result equals the time of events logged in that frame.
        striker->Transform().SetPosition({100.0f, 0.0f, 0.0f});
        RunFrames(1);
        return Engine().NowUs();
    }

    // Returns the time of the first match, or -1 if there is none. Callers that subtract the break
    // time then get a negative number, which cannot pass for a real delay. The from mark keeps
    // events logged during spawning out of the search.
    std::int64_t TimeOf(const Eng::LogQuery& query, std::size_t from) {
        const auto found = Engine().Events().Find(query, from);
        return found.empty() ? -1 : found.front()->timeUs;
    }

    bool Active(const char* child) const {
        for (const auto& object : propScope->SceneObject().Children()) {
            if (object->Name() == child) {
                return object->ActiveSelf();
            }
        }
        // Returning false alone could satisfy a test that expects the child to be inactive, so a
        // missing child is recorded as a failure as well.
        ADD_FAILURE() << "no child " << child;
        return false;
    }

    static constexpr Vector3 Away{100.0f, 50.0f, 0.0f};
    std::shared_ptr<Eng::SceneObject> striker;
};

TEST_F(PropTest, AKeyPropShowsTheLiteVariantAndGivesItsKeyWhenTheKeyAnimationHasRunOut) {
    const auto spawned = Spawn(true);
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(Active("Lite"));
    EXPECT_FALSE(Active("Heavy"));
    EXPECT_FALSE(rustKey->ActiveSelf());
    int collected = 0;
    keys->Collected().Subscribe([&] { ++collected; });

    // Taken before the strike, because the first sound is logged in the very frame of the break.
    const auto mark = Engine().Events().Mark();
    const std::int64_t broke = Smash();
    const auto sounds = std::string("Level/RunnerSounds");
    EXPECT_EQ(TimeOf({"audio", sounds, "Play", {{"clip", "KeyFound"}}}, mark), broke);
    EXPECT_TRUE(rustKey->ActiveSelf());
    EXPECT_TRUE(propScope->SceneObject().FindComponent<Platform::Animation::Animator>()->Enabled());

    // The animation's last step comes 3 s after the break; 3100 ms leave a small margin beyond it.
    RunFor(3100);
    // Event times are in microseconds. The drop sound and the effect start together 1 s after the
    // break, and the effect stops 2 s later, at 3 s.
    EXPECT_EQ(TimeOf({"audio", sounds, "Play", {{"clip", "DropKey"}}}, mark) - broke, 1000000);
    EXPECT_EQ(TimeOf({"object", "Level/Prop/Effect", "ParticlesPlay", {}}, mark) - broke, 1000000);
    EXPECT_EQ(TimeOf({"object", "Level/Prop/Effect", "ParticlesStop", {}}, mark) - broke, 3000000);
    EXPECT_FALSE(rustKey->ActiveSelf());
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(keys->CollectedCount(), 1);
}

class PropWithALongKeySoundTest : public PropTest {
protected:
    // Done in the constructor because it runs before SetUp, where the scene is built. The new clip
    // lasts 1.5 s, longer than the 1 s until the key drops.
    PropWithALongKeySoundTest() { runnerClips[0].second = MakeClip("KeyFound", 1.5f); }
};

TEST_F(PropWithALongKeySoundTest, AKeySoundStillPlayingWhenTheKeyDropsIsCutAndTheKeyIsCollected) {
    Spawn(true);
    Smash();
    RunFor(3100);
    // At the drop the long clip still has half a second to play. It must be stopped before the
    // next one starts, and the cut must not cost the player the key.
    ExpectSequence({{"audio", "Level/RunnerSounds", "Play", {{"clip", "KeyFound"}}},
                    {"audio", "Level/RunnerSounds", "Stop", {{"clip", "KeyFound"}}},
                    {"audio", "Level/RunnerSounds", "Play", {{"clip", "DropKey"}}}});
    EXPECT_EQ(keys->CollectedCount(), 1);
}

class PropWithoutKeySoundsTest : public PropTest {
protected:
    // With no clips at all, the very first sound of the key animation cannot be found.
    PropWithoutKeySoundsTest() { runnerClips.clear(); }
};

TEST_F(PropWithoutKeySoundsTest, AMissingKeySoundEndsTheKeyAnimationWithoutTheKey) {
    Spawn(true);
    Smash();
    RunFor(3100);
    // The failure is logged and does not reach the test as an exception. The key stays uncollected
    // even though the full time of the animation has passed.
    ExpectErrorLine("Audio clip for kind not found");
    EXPECT_EQ(keys->CollectedCount(), 0);
}

TEST_F(PropTest, AKeyPropWhoseSceneGoesBeforeTheKeyAnimationEndsGivesNoKey) {
    Spawn(true);
    Smash();
    // 1.5 s lies between the start of the effect at 1 s and its stop at 3 s, so the scene goes
    // while the animation is waiting.
    RunFor(1500);
    Eng::Destroy(propScope->SceneObject());
    RunFor(3000);
    EXPECT_EQ(keys->CollectedCount(), 0);
    // The clock has run to 4.5 s, well past the time of the stop. Its absence shows that the
    // animation did not carry on without its scene.
    ExpectNotLogged({"object", "Level/Prop/Effect", "ParticlesStop", {}});
}

TEST_F(PropTest, APropWithoutKeyShowsTheHeavyVariantAndPaysItsAwardWhenShown) {
    const auto spawned = Spawn(false);
    EXPECT_TRUE(Active("Heavy"));
    EXPECT_FALSE(Active("Lite"));
    int breaks = 0;
    spawned->Break().Subscribe([&] { ++breaks; });

    const auto mark = Engine().Events().Mark();
    Smash();
    RunFor(3100);
    EXPECT_EQ(breaks, 1) << "the heavy variant's break is the prop's";
    // Here -1 is the wanted answer: no runner sound at all was played after the mark.
    EXPECT_EQ(TimeOf({"audio", "Level/RunnerSounds", "Play", {}}, mark), -1);
    EXPECT_FALSE(rustKey->ActiveSelf());
    EXPECT_EQ(keys->CollectedCount(), 0);
    // The prop's own Score is 0 even after the break. The 300 points reach the total through
    // ShowScoreAward alone, so whoever handles the prop has to call it.
    EXPECT_EQ(spawned->Score(), 0);

    spawned->ShowScoreAward();
    EXPECT_EQ(score->Score(), 300);
}

TEST_F(PropTest, APropAnswersFromItsPartsAndMovesAtOnceWhenReUsed) {
    const auto spawned = Spawn(true);
    EXPECT_EQ(spawned->ItemKind(), Gameplay::Items::ItemKind::Prop);
    EXPECT_EQ(spawned->PendulumKind(), PendulumKind::Perfect1500);
    EXPECT_TRUE(spawned->HasKey());
    EXPECT_EQ(spawned->PlaceToBreak(), PlaceToBreak::Top);

    // The parameters ask for no key and another pendulum kind, on a prop made with a key. Distance
    // and ground level change within the call, without a frame, while the key and the visible
    // variant remain.
    const auto move = spawned->ReUseAsync(PropParameters(250.0f, 1, false, PendulumKind::Bad1000));
    EXPECT_TRUE(move.IsCompleted());
    EXPECT_FLOAT_EQ(spawned->Distance(), 250.0f);
    EXPECT_EQ(spawned->GroundLevel(), 1);
    EXPECT_TRUE(spawned->HasKey()) << "the key stays as created";
    EXPECT_TRUE(Active("Lite"));
}

}  // namespace
}  // namespace Kavu::Testing::ItemScene
