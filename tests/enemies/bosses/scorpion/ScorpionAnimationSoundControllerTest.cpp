/*
 * Checks which sounds a boss sound controller starts when its methods and animation events are
 * called. The fixture puts the controller on a scene object with a speaker, gives it four named
 * clips and marks the event log. A test then raises events by name and compares the audio log
 * written after the mark with the clip names it expects, in order.
 */
#include "enemies/bosses/scorpion/sounds/ScorpionAnimationSoundController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EventLog.h"
#include "platform/engine/SceneObject.h"
#include "tests/app/WidgetFixture.h"

namespace Kavu::Testing {
namespace {

using Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Sounds::ScorpionAnimationSoundController;

class ScorpionAnimationSoundControllerTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        const auto boss = scene->CreateChild("Scorpion");
        AddSpeaker(*boss);
        sounds = boss->AddComponent<ScorpionAnimationSoundController>([](ScorpionAnimationSoundController& c) {
            c._runSound = MakeClip("Run", 1.0F);
            c._rageSound = MakeClip("Rage", 1.0F);
            c._stepSound = MakeClip("Step", 1.0F);
            c._landSound = MakeClip("Land", 1.0F);
        });
        // Taken last in the setup, so nothing the setup itself logs can appear in Plays().
        mark = Engine().Events().Mark();
    }

    // "Play <clip>" of the boss's source since the mark.
    std::vector<std::string> Plays() {
        std::vector<std::string> plays;
        for (const auto* record : Engine().Events().Find(
                 {.channel = "audio", .subject = "*/Scorpion", .verb = "Play", .fields = {}}, mark)) {
            for (const auto& [key, value] : record->fields) {
                if (key == "clip") {
                    plays.push_back(value);
                }
            }
        }
        return plays;
    }

    // Calls the receiver of each registered event with this function name. An unknown name calls
    // nothing and raises no error, so a typo shows up only as a clip absent from Plays().
    void RaiseAnimationEvent(const std::string& function) {
        for (const auto& event : sounds->AnimationEvents()) {
            if (event.function == function) {
                event.receive(*sounds, "");
            }
        }
    }

    std::shared_ptr<ScorpionAnimationSoundController> sounds;
    std::size_t mark = 0;
};

// Run() comes first and has a clip assigned, yet "Run" must not appear in the list. The repeated
// "Step" must be logged twice.
TEST_F(ScorpionAnimationSoundControllerTest, TheBossRunsSilentlyAndItsStepsAndLandingCutOffWhatPlays) {
    sounds->Run();
    RaiseAnimationEvent("Rage");
    RaiseAnimationEvent("Step");
    RaiseAnimationEvent("Step");
    RaiseAnimationEvent("Land");
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Rage", "Step", "Step", "Land"}));
}

}  // namespace
}  // namespace Kavu::Testing
