/*
 * Checks which clip a judgement plays and when the returned task completes, by reading the
 * engine's audio events. Build makes an object with a speaker and a controller whose clips are
 * named after their judgement, so the names in the log tell the choice. The tests take a mark in
 * the event log, play, await and compare the plays since that mark. The cases cover the silent
 * one, the random choice, a cut-off clip and an invalid value.
 */
#include "timing/input/controllers/UserInputSoundController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/app/WidgetFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace Controllers = Kavu::Brask::Gameplay::Timings::Input::Controllers;
using Kavu::Brask::Gameplay::Timings::Pendulum::Timings::Timing;

class UserInputSoundControllerTest : public Kavu::Testing::WidgetFixture {
protected:
    // The clips share one length, 0.1 seconds unless the test needs one long enough to interrupt.
    // The object's name is part of the path that Plays searches under, so the two must agree.
    std::shared_ptr<Controllers::UserInputSoundController> Build(std::vector<std::string> perfect,
                                                                 float seconds = 0.1f) {
        const auto object = scene->CreateChild("PendulumUI");
        AddSpeaker(*object);
        return object->AddComponent<Controllers::UserInputSoundController>(
            [&](Controllers::UserInputSoundController& c) {
                c._badSound = MakeClip("Bad", seconds);
                c._normalSound = MakeClip("Normal", seconds);
                for (auto& name : perfect) {
                    c._perfectSounds.push_back(MakeClip(name, seconds));
                }
            });
    }

    // The clip of every play on the result source since `mark`, in order.
    std::vector<std::string> Plays(std::size_t mark) const {
        std::vector<std::string> clips;
        // The mark leaves out plays from before it, so a test can look at one step at a time.
        for (const auto* record : Kavu::Platform::Engine::HeadlessEngine::Current().Events().Find(
                 {.channel = "audio", .subject = "Level/PendulumUI", .verb = "Play", .fields = {}}, mark)) {
            // Relies on the clip's name being the first field of a Play event.
            clips.push_back(record->fields.front().second);
        }
        return clips;
    }
};

TEST_F(UserInputSoundControllerTest, EachJudgementPlaysItsClipOnceAndABadOneOnAHiddenBarNothing) {
    struct Case {
        Timing timing;
        bool hidden;
        std::vector<std::string> plays;
    };
    // Hiding the bar silences just the bad judgement; perfect and normal sound even then.
    const Case cases[] = {
        {.timing = Timing::Perfect, .hidden = true, .plays = {"Perfect A"}},
        {.timing = Timing::Normal, .hidden = true, .plays = {"Normal"}},
        {.timing = Timing::Bad, .hidden = true, .plays = {}},
        {.timing = Timing::Bad, .hidden = false, .plays = {"Bad"}},
    };
    const auto controller = Build({"Perfect A"});
    for (const auto& c : cases) {
        SCOPED_TRACE(Kavu::Platform::Text::EnumName(c.timing) + (c.hidden ? " hidden" : " shown"));
        const auto mark = Engine().Events().Mark();
        const auto done = controller->PlaySoundAsync(c.timing, c.hidden);
        // With nothing to play the task is complete on return; otherwise it stays open while the
        // clip plays. The expected list therefore doubles as the expected state: empty means
        // complete.
        EXPECT_EQ(done.IsCompleted(), c.plays.empty());
        Await(done);
        EXPECT_EQ(Plays(mark), c.plays);
    }
    // No play may loop, as a looping clip would not end by itself.
    ExpectNotLogged({.channel = "audio", .subject = "", .verb = "Play", .fields = {{"loop", "True"}}});
}

TEST_F(UserInputSoundControllerTest, APerfectTapPicksOneOfThePerfectClipsAtRandom) {
    const auto controller = Build({"Perfect A", "Perfect B", "Perfect C"});
    // The queued numbers make the choice predictable: of three clips, 0.5 lies in the middle third
    // and picks "Perfect B", and 0.0 picks the first, "Perfect A".
    QueueRandom({0.5f, 0.0f});
    const auto mark = Engine().Events().Mark();
    Await(controller->PlaySoundAsync(Timing::Perfect, false));
    Await(controller->PlaySoundAsync(Timing::Perfect, false));
    EXPECT_EQ(Plays(mark), (std::vector<std::string>{"Perfect B", "Perfect A"}));
}

// The clip lasts 0.2 seconds, so it is still playing after RunFor(50) when the second result
// arrives. The first task must complete at that call, without another frame, or whoever awaits the
// cut clip would hang. The log then shows a Stop for the first clip and an Ended for the second.
TEST_F(UserInputSoundControllerTest, AResultWhileThePreviousStillPlaysCutsItAndBothComplete) {
    const auto controller = Build({"Perfect A"}, 0.2f);
    const auto first = controller->PlaySoundAsync(Timing::Perfect, false);
    RunFor(50);
    const auto second = controller->PlaySoundAsync(Timing::Normal, false);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    Await(second);
    ExpectSequence({{.channel = "audio", .subject = "", .verb = "Play", .fields = {{"clip", "Perfect A"}}},
                    {.channel = "audio", .subject = "", .verb = "Stop", .fields = {{"clip", "Perfect A"}}},
                    {.channel = "audio", .subject = "", .verb = "Play", .fields = {{"clip", "Normal"}}},
                    {.channel = "audio", .subject = "", .verb = "Ended", .fields = {{"clip", "Normal"}}}});
}

TEST_F(UserInputSoundControllerTest, AValueThatIsNoJudgementFails) {
    const auto controller = Build({"Perfect A"});
    // The cast makes a Timing the controller has no clip for. It must fail with the offending
    // number in the exception's data instead of falling back to some clip. The await sits inside
    // the lambda, so an error carried by the task is caught as well.
    const auto data = Kavu::Testing::ExpectKavuException(
        [&] { Await(controller->PlaySoundAsync(static_cast<Timing>(30), false)); }, "Invalid timing", {"timing"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "timing"), "30");
}

}  // namespace
