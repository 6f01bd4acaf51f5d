/*
 * Drives the shock and surface effect controllers on headless scene objects and checks what can be
 * seen and heard: active children, a playing audio source, logged audio events and completion.
 * Each test builds an object with a speaker, fills in the controller's fields in the AddComponent
 * callback, then steps the engine. Both controllers play through the audio source on their own
 * object, so a second start while a clip is playing fails. The exact times hold for the spark
 * counts and clip lengths given here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/items/traps/electric/effects/controllers/shock/ElectricShockEffectController.h"
#include "gameplay/items/traps/electric/effects/controllers/surface/ElectricSurfaceEffectController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ParticleSystem.h"
#include "tests/app/WidgetFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Testing {
namespace {

using Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Shock::ElectricShockEffectController;
using Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Surface::ElectricSurfaceEffectController;
using Objects = std::vector<std::shared_ptr<Platform::Engine::SceneObject>>;

class ElectricEffectsTest : public WidgetFixture {
protected:
    // A shock on a fresh object: its smoke and `sparks` sparks, children of the object, unless told otherwise.
    std::shared_ptr<ElectricShockEffectController> MakeShock(int sparks, bool smoke = true, bool sparkList = true) {
        const auto object = scene->CreateChild("Fence");
        AddSpeaker(*object);
        // The fields are filled in the callback rather than on the returned controller, because
        // the wake check needs to find them already set.
        return object->AddComponent<ElectricShockEffectController>([&](ElectricShockEffectController& shock) {
            shock._shockSound = MakeClip("Shock", 0.5f);
            if (smoke) {
                shock._smokeSceneObject = object->CreateChild("Smoke");
            }
            if (sparkList) {
                // The list is optional, so it has to be created before the loop can push into it.
                // With zero sparks it stays present and empty; with sparkList false the spark
                // count has no effect.
                shock._sparksSceneObjects.emplace();
                for (int i = 0; i < sparks; ++i) {
                    shock._sparksSceneObjects->push_back(object->CreateChild("Spark" + std::to_string(i)));
                }
            }
        });
    }

    // Counts each spark's own active flag, whatever the state of its parents.
    static int Lit(const Objects& sparks) {
        int lit = 0;
        for (const auto& spark : sparks) {
            lit += spark->ActiveSelf() ? 1 : 0;
        }
        return lit;
    }

    // Looks up the audio source on the component's own object and uses it without a null check, so
    // AddSpeaker must have been called on that object first.
    static bool Playing(const Platform::Engine::Component& component) {
        return component.SceneObject().FindComponent<Platform::Audio::AudioSource>()->IsPlaying();
    }
};

TEST_F(ElectricEffectsTest, AShockLightsOneSparkAtATimeAndLeavesTheSmoke) {
    const auto shock = MakeShock(3);
    // A reference into the controller's own list, so later changes to the sparks are seen without
    // fetching it again.
    const auto& sparks = *shock->_sparksSceneObjects;
    EXPECT_FALSE(shock->_smokeSceneObject->ActiveSelf()) << "hidden at wake";
    EXPECT_EQ(Lit(sparks), 0);
    int finished = 0;
    shock->Finished().Subscribe([&finished] { ++finished; });

    const auto show = shock->ShowAsync();
    EXPECT_TRUE(Playing(*shock));
    EXPECT_TRUE(shock->_smokeSceneObject->ActiveSelf());
    int mostLit = 0;
    while (!show.IsCompleted()) {
        mostLit = std::max(mostLit, Lit(sparks));
        // The second start is tried at one moment in the middle of the show. It works only while
        // some frame lands exactly on 200 ms; with a frame length that skips that time, the check
        // would not run.
        if (Engine().NowUs() == 200000) {
            // The refused call must leave the running show alone: the loop goes on to its normal
            // end, and Finished is still counted once.
            ExpectKavuException([&] { (void)shock->ShowAsync(); }, "Audio source is already playing",
                                {"currentAudioClip", "newAudioClip"});
        }
        RunFrames(1);
    }
    // The end is pinned to an exact clock reading, 570 ms with three sparks, so a change in spark
    // timing or frame length shows up here.
    EXPECT_EQ(Engine().NowUs(), 570000);
    // The maximum over all sampled frames proves two things: some spark did light, and no two were
    // lit together.
    EXPECT_EQ(mostLit, 1);
    EXPECT_EQ(Lit(sparks), 0);
    // Only the sparks go out at the end. The smoke, hidden until the show began, stays.
    EXPECT_TRUE(shock->_smokeSceneObject->ActiveSelf());
    EXPECT_FALSE(Playing(*shock));
    EXPECT_EQ(finished, 1);
}

TEST_F(ElectricEffectsTest, AShockWithoutSparksFinishesAtOnce) {
    const auto shock = MakeShock(0);
    int finished = 0;
    shock->Finished().Subscribe([&finished] { ++finished; });
    // No frame is run, so the task must already be complete when it is returned, with Finished
    // raised inside the same call.
    EXPECT_TRUE(shock->ShowAsync().IsCompleted());
    EXPECT_FALSE(Playing(*shock));
    EXPECT_EQ(finished, 1);
}

TEST_F(ElectricEffectsTest, ATemplateWithoutSmokeOrSparkListFailsAtWake) {
    struct Row {
        bool smoke;
        bool sparkList;
        std::string message;
    };
    // The last row lacks both parts and expects the smoke message, so the smoke check comes before
    // the spark list check.
    for (const auto& row : {Row{.smoke = false, .sparkList = true, .message = "Smoke game object is not set"},
                            Row{.smoke = true, .sparkList = false, .message = "Sparks game objects are not set"},
                            Row{.smoke = false, .sparkList = false, .message = "Smoke game object is not set"}}) {
        SCOPED_TRACE(row.message);
        // The failure at wake reaches the test as an error line in the log, not as an exception,
        // so the call returns normally and its result is not needed.
        MakeShock(2, row.smoke, row.sparkList);
        ExpectErrorLine(row.message);
        // The newest error line must also name OnWake, which ties the failure to waking rather
        // than to a later show.
        EXPECT_TRUE(ErrorLines().back().find("OnWake") != std::string::npos) << ErrorLines().back();
    }
}

TEST_F(ElectricEffectsTest, ADischargeOnALiveSurfaceSilencesItsLoopAndKeepsItLive) {
    const auto object = scene->CreateChild("Surface");
    AddSpeaker(*object);
    const auto surfaceParticles = object->CreateChild("Live")->AddComponent<Platform::Engine::ParticleSystem>();
    const auto effectParticles = object->CreateChild("Discharge")->AddComponent<Platform::Engine::ParticleSystem>();
    const auto surface =
        object->AddComponent<ElectricSurfaceEffectController>([&](ElectricSurfaceEffectController& controller) {
            controller._surfaceSound = MakeClip("Buzz", 1.0f);
            controller._effectSound = MakeClip("Zap", 0.3f);
            controller._surfaceParticleSystem = surfaceParticles;
            controller._effectParticleSystem = effectParticles;
        });
    // Adding the controller leaves it off, so the loop does not sound until it is enabled.
    EXPECT_FALSE(surface->Enabled());
    surface->SetEnabled(true);
    EXPECT_TRUE(surface->Enabled());
    // Enabling is not idempotent: the loop already occupies the audio source, so a repeat is
    // refused.
    ExpectKavuException([&] { surface->SetEnabled(true); }, "Audio source is already playing",
                        {"currentAudioClip", "newAudioClip"});

    // Marks the log after the loop has started, so the Buzz clip's own Play event is left out of
    // the search below.
    const auto mark = Engine().Events().Mark();
    surface->ShowEffect();
    EXPECT_TRUE(surface->Enabled());
    EXPECT_TRUE(effectParticles->IsPlaying());
    // The query gives no fields and so finds a Play of whatever clip; the fields are compared
    // afterwards. The size has to be asserted first because the next check indexes the result.
    const auto plays = Engine().Events().Find({"audio", "Level/Surface", "Play", {}}, mark);
    ASSERT_EQ(plays.size(), 1U);
    EXPECT_EQ(plays[0]->fields, (Platform::Engine::LogFields{{"clip", "Zap"}, {"loop", "False"}}));
    // Stop has to come before Play, since the source refuses a new clip while another is playing.
    ExpectSequence({{"audio", "Level/Surface", "Stop", {{"clip", "Buzz"}}},
                    {"audio", "Level/Surface", "Play", {{"clip", "Zap"}}}});
    // 400 ms outlasts the 0.3 s Zap clip. Silence afterwards also shows that the Buzz loop is not
    // resumed.
    RunFor(400);
    EXPECT_FALSE(Playing(*surface)) << "the discharge plays once";

    // Turning the surface off must also work when the discharge has already silenced its loop.
    surface->SetEnabled(false);
    EXPECT_FALSE(surface->Enabled());
}

}  // namespace
}  // namespace Kavu::Testing
