/*
 * Checks which clips an enemy's sound controller starts and stops on its single audio source. The
 * fixture builds a hobo with a speaker and three named clips, and Plays() turns the audio log into
 * short strings, so that a test compares the whole order of starts and stops at once.
 */
#include "enemies/sounds/EnemyAnimationSoundController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EventLog.h"
#include "platform/engine/SceneObject.h"
#include "tests/app/WidgetFixture.h"

namespace Kavu::Testing {
namespace {

using Brask::Gameplay::Items::Persons::Enemies::Sounds::EnemyAnimationSoundController;

class EnemyAnimationSoundControllerTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        const auto hobo = scene->CreateChild("Hobo");
        AddSpeaker(*hobo);
        sounds = hobo->AddComponent<EnemyAnimationSoundController>([](EnemyAnimationSoundController& c) {
            c._runSound = MakeClip("Run", 1.0F);
            c._rageSound = MakeClip("Rage", 1.0F);
            c._disappointmentSound = MakeClip("Disappointment", 1.0F);
        });
        // Taken last, so that audio records from the set-up don't count.
        mark = Engine().Events().Mark();
    }

    // "Play <clip>" and "Stop <clip>" of the hobo's source since the mark.
    std::vector<std::string> Plays() {
        std::vector<std::string> plays;
        for (const auto* record :
             Engine().Events().Find({.channel = "audio", .subject = "*/Hobo", .verb = "", .fields = {}}, mark)) {
            if (record->verb == "Play" || record->verb == "Stop") {
                std::string clip;
                for (const auto& [key, value] : record->fields) {
                    // A record without a clip leaves the string empty, which yields "Stop " with
                    // its trailing space.
                    clip = key == "clip" ? value : clip;
                }
                plays.push_back(record->verb + " " + clip);
            }
        }
        return plays;
    }

    void RaiseAnimationEvent(const std::string& function) {
        // Calls the matching receivers directly, in place of an animation clip reaching its cue.
        // An unknown name calls nothing.
        for (const auto& event : sounds->AnimationEvents()) {
            if (event.function == function) {
                event.receive(*sounds, "");
            }
        }
    }

    std::shared_ptr<EnemyAnimationSoundController> sounds;
    std::size_t mark = 0;
};

TEST_F(EnemyAnimationSoundControllerTest, TheRunGoesOnUnrestartedTheCryCutsItOffAndTheRageIsTheClipsOwnCue) {
    sounds->Run();
    RunFor(500);
    // Comes 500 into a clip of one second, so the run still sounds and this call adds no entry.
    // The leading "Stop " is from the first call, when the source had no clip yet.
    sounds->Run();
    sounds->Disappointment();
    RaiseAnimationEvent("Rage");
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Stop ", "Play Run", "Stop Run", "Play Disappointment",
                                                 "Stop Disappointment", "Play Rage"}));
}

TEST_F(EnemyAnimationSoundControllerTest, DisabledItPlaysNothing) {
    sounds->SetEnabled(false);
    sounds->Run();
    sounds->Disappointment();
    RaiseAnimationEvent("Rage");
    RunFor(100);
    // Not even a stop is logged while disabled.
    EXPECT_EQ(Plays(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Kavu::Testing
