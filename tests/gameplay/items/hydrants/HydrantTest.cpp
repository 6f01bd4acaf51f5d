/*
 * Checks what an interaction does to a hydrant: the tilt, the break, the water and its sound, and
 * who can still detect it afterwards. Most tests spawn a hydrant through the fixture, interact
 * with it and read the outcome from its child objects and components. The break is permanent, so a
 * fresh hydrant is needed wherever an unbroken one is wanted. The last test leaves the hydrant out
 * and fires the events of the break animation at the sound controller directly.
 */
#include "gameplay/items/hydrants/path_items/Hydrant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/items/hydrants/sounds/HydrantAnimationSoundController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ParticleSystem.h"
#include "tests/gameplay/items/ItemSceneFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Testing::ItemScene {
namespace {

using Eng::Quaternion;
using Gameplay::Items::ItemKind;
using Kavu::Testing::DataValue;
using Kavu::Testing::ExpectKavuException;

class HydrantTest : public ItemSceneFixture {
protected:
    // Looks through the direct children and returns the first with this exact name. A missing
    // child throws with its name, so a test cannot go on with a null object.
    Eng::SceneObject& Child(const char* name) const {
        for (const auto& object : hydrantScope->SceneObject().Children()) {
            if (object->Name() == name) {
                return *object;
            }
        }
        throw Eng::MissingReferenceError(std::string("no child ") + name);
    }

    bool DetectableFor(ItemKind kind) const { return hydrant->IsDetectableFor(std::make_shared<Walker>(kind, false)); }
};

TEST_F(HydrantTest, AnInteractionTiltsToTheStoredSideStartsTheBreakAndTheWaterAndBreaksForGood) {
    struct Case {
        const char* name;
        bool backward;
        float yaw;
    };
    // The forward row never sets a direction, so it also pins down the side a new hydrant tilts
    // to.
    for (const auto& row : {Case{"backward", true, -45.0f}, Case{"forward", false, 45.0f}}) {
        SCOPED_TRACE(row.name);
        SpawnHydrant();
        int broken = 0;
        hydrantScope->Resolve<Gameplay::Items::Hydrants::Presenters::IHydrantPresenter>()->Broken().Subscribe(
            [&] { ++broken; });
        // Requested before the interaction, so the test sees this pending task being completed by
        // it.
        const auto breaking = hydrant->AwaitBreakAsync();
        EXPECT_FALSE(breaking.IsCompleted());
        EXPECT_TRUE(DetectableFor(ItemKind::Player));

        if (row.backward) {
            hydrant->SetBackwardDirection(true);
        }
        // No frame runs between this call and the checks, so the whole chain from the tilt to the
        // break has to happen within the call.
        const auto interaction = hydrant->InteractAsync();

        EXPECT_TRUE(interaction.IsCompletedSuccessfully());
        EXPECT_TRUE(breaking.IsCompletedSuccessfully());
        EXPECT_EQ(broken, 1);
        const auto rotation = Child("Tilt").Transform().Rotation();
        // The dot product of two equal unit quaternions is 1. A tilt to the wrong side would be 90
        // degrees off and give about 0.71, far outside the tolerance.
        EXPECT_NEAR(Quaternion::Dot(rotation, Quaternion::Euler(0.0f, row.yaw, 0.0f)), 1.0f, 1e-6f);
        EXPECT_TRUE(hydrantScope->SceneObject().FindComponent<Platform::Animation::Animator>()->Enabled());
        const auto source = hydrantScope->SceneObject().FindComponent<Platform::Audio::AudioSource>();
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_TRUE(source->Loop());
        EXPECT_EQ(source->Clip(), waterSound);
        EXPECT_TRUE(Child("Water").FindComponent<Eng::ParticleSystem>()->IsPlaying());
        // Breaking hides the hydrant from the player but not from the boss, so a single flag for
        // everyone would not do.
        EXPECT_FALSE(DetectableFor(ItemKind::Player));
        EXPECT_TRUE(DetectableFor(ItemKind::ScorpionBoss));

        hydrant->TurnOffWater();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_FALSE(Child("Water").FindComponent<Eng::ParticleSystem>()->IsPlaying());
        // The frame after Destroy lets the removal take effect before the next row spawns its own
        // hydrant.
        Eng::Destroy(hydrantScope->SceneObject());
        RunFrames(1);
    }
}

// Pins the order inside an interaction. The tilt comes first, then the water sound, then the
// Broken notification; a failure at the sound leaves the new tilt in place and raises no second
// notification.
TEST_F(HydrantTest, ASecondInteractionWhileTheWaterRunsFailsAfterTheTiltAndBeforeASecondBroken) {
    SpawnHydrant();
    int broken = 0;
    hydrantScope->Resolve<Gameplay::Items::Hydrants::Presenters::IHydrantPresenter>()->Broken().Subscribe(
        [&] { ++broken; });
    // The two interactions use opposite sides, -45 and then 45 degrees. The changed tilt proves
    // that the second call got that far before it failed.
    hydrant->SetBackwardDirection(true);
    static_cast<void>(hydrant->InteractAsync());
    hydrant->SetBackwardDirection(false);

    const auto data = ExpectKavuException([&] { static_cast<void>(hydrant->InteractAsync()); },
                                          "Audio source is already playing", {"currentAudioClip", "newAudioClip"});
    // Both names are the same because the second interaction tries to start the water clip that is
    // already running.
    EXPECT_EQ(DataValue(data, "newAudioClip"), DataValue(data, "currentAudioClip"));

    EXPECT_NEAR(Quaternion::Dot(Child("Tilt").Transform().Rotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f)), 1.0f,
                1e-6f);
    EXPECT_EQ(broken, 1);
}

TEST_F(HydrantTest, AReUsedHydrantMovesAndStaysBroken) {
    SpawnHydrant();
    static_cast<void>(hydrant->InteractAsync());
    hydrant->TurnOffWater();

    Await(hydrant->ReUseAsync(InteractableParameters(300.0f, 1)));

    EXPECT_FLOAT_EQ(hydrantScope->SceneObject().Transform().Position().x, 300.0f);
    EXPECT_EQ(hydrant->GroundLevel(), 1);
    // A task requested after the break is complete at once, even after the move: reuse does not
    // reset the hydrant's state.
    EXPECT_TRUE(hydrant->AwaitBreakAsync().IsCompletedSuccessfully());
    EXPECT_FALSE(DetectableFor(ItemKind::Player));
    EXPECT_TRUE(DetectableFor(ItemKind::ScorpionBoss));
}

TEST_F(HydrantTest, TheBreakAnimationsDropAndBreakEventsEachCutTheSoundAndPlayTheirClipOnce) {
    const auto object = scene->CreateChild("BrokenHydrant");
    AddSpeaker(*object);
    const auto drop = MakeClip("Drop", 0.5f);
    const auto crack = MakeClip("Crack", 0.5f);
    // The clips are assigned in the callback given to AddComponent, as part of creating the
    // controller.
    const auto sounds = object->AddComponent<Gameplay::Items::Hydrants::Sounds::HydrantAnimationSoundController>(
        [&](Gameplay::Items::Hydrants::Sounds::HydrantAnimationSoundController& controller) {
            controller._dropSound = drop;
            controller._breakSound = crack;
        });
    const auto source = object->FindComponent<Platform::Audio::AudioSource>();
    // Stands in for the animation: it looks up the event by function name and calls its receiver.
    // An unknown name is reported as a failure, since a silent return would let a renamed event go
    // unnoticed.
    const auto fire = [&](const std::string& function) {
        for (const auto& row : sounds->AnimationEvents()) {
            if (row.function == function) {
                row.receive(*sounds, "");
                return;
            }
        }
        ADD_FAILURE() << "no event " << function;
    };

    fire("Drop");
    EXPECT_EQ(source->Clip(), drop);
    fire("Break");
    EXPECT_EQ(source->Clip(), crack);
    EXPECT_FALSE(source->Loop());
    // No time passes between the two events, so the half-second Drop clip is still playing when
    // Break arrives and has to be stopped first.
    ExpectSequence({{"audio", "Level/BrokenHydrant", "Play", {{"clip", "Drop"}, {"loop", "False"}}},
                    {"audio", "Level/BrokenHydrant", "Stop", {{"clip", "Drop"}}},
                    {"audio", "Level/BrokenHydrant", "Play", {{"clip", "Crack"}, {"loop", "False"}}}});
    // 600 ms outlast the 0.5 s clip, so a sound that does not loop has ended by itself.
    RunFor(600);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Kavu::Testing::ItemScene
