/*
 * Checks the ward's two sound components on real scene objects with a speaker and generated clips.
 * The tests let simulated time pass and then read the engine's event log to see which clips were
 * played on the object's audio source. The clip lengths set the expected times, so a changed
 * length needs changed waits as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "scenes/hospital_ward/HospitalWardSoundController.h"
#include "scenes/hospital_ward/persons/HospitalWardGirlAnimationSoundController.h"
#include "tests/app/WidgetFixture.h"

namespace {

namespace Ward = Kavu::Brask::HospitalWard;
using Lines = std::vector<std::string>;

class WardSoundsTest : public Kavu::Testing::WidgetFixture {
protected:
    // The clips played on `path`'s audio source, in order.
    Lines PlayedOn(const std::string& path) {
        Lines played;
        for (const auto& record : Engine().Events().Records()) {
            if (record.channel == "audio" && record.subject == path && record.verb == "Play") {
                // Takes the first field as the clip's name, so a Play record must carry its clip
                // before its loop flag, as the logged lines expected below do.
                played.push_back(record.fields.front().second);
            }
        }
        return played;
    }
};

TEST_F(WardSoundsTest, TheMonitorBeepsFromTheStartAndACallForHelpReturnsToTheBeep) {
    auto object = scene->CreateChild("Monitor");
    AddSpeaker(*object);
    auto monitor = object->AddComponent<Ward::HospitalWardSoundController>([](auto& c) {
        c.beepSound = MakeClip("Beep", 0.5f);
        c.helpSound = MakeClip("Help", 1.5f);
    });
    RunFrames(1);
    EXPECT_EQ(PlayedOn(object->Path()), (Lines{"Beep"}));

    auto help = monitor->HelpAsync();
    // The help clip lasts 1.5 s: at 1490 ms the call must still be pending, and 10 ms later it
    // must be over with the beep playing again.
    RunFor(1490);
    EXPECT_FALSE(help.IsCompleted());
    RunFor(10);
    EXPECT_TRUE(help.IsCompleted());
    EXPECT_EQ(PlayedOn(object->Path()), (Lines{"Beep", "Help", "Beep"}));
    ExpectLogged({"audio", object->Path(), "Play", {{"clip", "Beep"}, {"loop", "True"}}});

    monitor->Stop();
    // The clip named here is the beep that came back after the call, not the help clip.
    ExpectLogged({"audio", object->Path(), "Stop", {{"clip", "Beep"}}});
}

TEST_F(WardSoundsTest, TheGirlSaysEachLineOnceInAShuffledOrderAndAStopMovesOnToTheNextLine) {
    auto object = scene->CreateChild("Girl");
    AddSpeaker(*object);
    auto voice = object->AddComponent<Ward::Persons::HospitalWardGirlAnimationSoundController>([](auto& c) {
        c.talkSounds = {MakeClip("Talk1", 2.0f), MakeClip("Talk2", 2.0f), MakeClip("Talk3", 2.0f),
                        MakeClip("Talk4", 2.0f)};
    });
    RunFrames(1);
    ASSERT_EQ(PlayedOn(object->Path()).size(), 1u);

    RunFor(500);
    voice->Stop();  // the first line is cut; the second follows at once
    RunFrames(1);
    EXPECT_EQ(PlayedOn(object->Path()).size(), 2u);

    // The three lines left take 3 x 2 s = 6 s, so 10 s leaves about 4 s in which a repeated line
    // would show up as a fifth record.
    RunFor(10000);
    auto played = PlayedOn(object->Path());
    EXPECT_EQ(played.size(), 4u) << "each line once, then silence";
    // The order is shuffled, so the names are sorted before the comparison, which then proves that
    // no line was skipped or repeated.
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, (Lines{"Talk1", "Talk2", "Talk3", "Talk4"}));
}

}  // namespace
