/*
 * Runs the real TV set controller on a scene object with a speaker, a lamp, a screen and tap
 * input, and judges it mostly by the events the engine logs. Requests only start the work, so the
 * tests run simulated time before they look, either through Show or by hand when requests must
 * overlap. Marks limit a search to the events logged after them. A last test checks the separate
 * mapping from playthroughs to stations.
 */
#include "scenes/safe_spaces/tv_sets/TvSetController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/utils/logs/KavuException.h"
#include "platform/engine/SceneObject.h"
#include "scenes/safe_spaces/tv_sets/PlaythroughTvStations.h"
#include "tests/app/WidgetFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Tv = Kavu::Brask::SafeSpaces::TvSets;
namespace UI = Kavu::Platform::UI;
using Kavu::Brask::Application::Episodes::Playthrough::Playthrough;
using Tv::TvStationKind;

// The name is what identifies a clip later, both in the logged "clip" values and in the screen's
// current clip.
std::shared_ptr<const UI::VideoClip> Video(std::string name) {
    return std::make_shared<UI::VideoClip>(UI::VideoClip{std::move(name)});
}

// The set with noise, the girl's station (with its looped sound) and the giant's; no ads station.
class TvSetControllerTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        auto object = scene->CreateChild("TvSet");
        AddSpeaker(*object);
        auto taps = object->AddComponent<Kavu::Brask::Gameplay::Timings::Input::Controllers::ItemUserInputController>();
        auto lamp = object->CreateChild("Lamp")->AddComponent<Eng::Light>();
        auto screen = object->CreateChild("Screen")->AddComponent<UI::VideoPlayer>();
        // The lamp, the screen and the taps exist before this call because the callback stores
        // them in the controller's fields.
        tv = object->AddComponent<Tv::TvSetController>([&](Tv::TvSetController& c) {
            // None is a station like the others, shown as noise, and is not the same as the set
            // being off.
            c.tvStations = {
                {.tvStationKind = TvStationKind::None, .tvStationVideo = Video("Noise"), .sound = nullptr},
                {.tvStationKind = TvStationKind::GirlSit,
                 .tvStationVideo = Video("GirlSit"),
                 .sound = MakeClip("GirlSitSound", 5.0f)},
                {.tvStationKind = TvStationKind::GiantLook, .tvStationVideo = Video("GiantLook"), .sound = nullptr}};
            c.light = lamp;
            c.videoPlayer = screen;
            c.userInputController = taps;
            // The 0.3 s matter to the tests: the switch-off is expected to end after exactly 300
            // ms, and the 500 ms in Show must outlast the knob.
            c.knobSound = MakeClip("Knob", 0.3f);
        });
        // Taken from the object itself, so the expected events carry its full path, whatever the
        // scene puts in front of the name.
        path = object->Path();
    }

    // Shows the station and runs until it is on and its knob, if any, is over.
    void Show(TvStationKind kind) {
        tv->ShowTVStation(kind);
        RunFor(500);
    }

    std::shared_ptr<Tv::TvSetController> tv;
    std::string path;
};

TEST_F(TvSetControllerTest, TurningOnPlaysTheKnobBeforeTheStationSoundAndChangingStationPlaysNone) {
    ExpectLogged({"object", path + "/Lamp", "LightOff", {}});
    const auto mark = Engine().Events().Mark();
    // The first call finds the set off and turns it on; the second only changes the station.
    Show(TvStationKind::GirlSit);
    Show(TvStationKind::None);
    // The girl's sound has to follow the knob. The lamp goes off with the noise although the set
    // stays on, so a dark lamp alone does not mean a set that is off.
    ExpectSequence({{"object", path + "/Screen", "VideoPrepare", {{"clip", "GirlSit"}}},
                    {"object", path + "/Screen", "VideoPlay", {{"clip", "GirlSit"}}},
                    {"audio", path, "Play", {{"clip", "Knob"}, {"loop", "False"}}},
                    {"audio", path, "Play", {{"clip", "GirlSitSound"}, {"loop", "True"}}},
                    {"object", path + "/Lamp", "LightOn", {}},
                    {"object", path + "/Screen", "VideoPlay", {{"clip", "Noise"}}},
                    {"audio", path, "Stop", {{"clip", "GirlSitSound"}}},
                    {"object", path + "/Lamp", "LightOff", {}}});
    EXPECT_EQ(Engine().Events().Find({"audio", path, "Play", {{"clip", "Knob"}}}, mark).size(), 1u)
        << "no knob while the set is on";

    // The set already shows None, and SetUp defines no Ads station, so neither request may log
    // anything after this mark.
    const auto again = Engine().Events().Mark();
    Show(TvStationKind::None);
    Show(TvStationKind::Ads);
    EXPECT_TRUE(Engine().Events().Find({"", "", "", {}}, again).empty()) << "the same station and a missing one";
}

TEST_F(TvSetControllerTest, TheLatestRequestWinsOverOnesStillPreparing) {
    // No time runs between these two calls, so the first station is still preparing when the
    // second is asked for.
    tv->ShowTVStation(TvStationKind::GirlSit);
    tv->ShowTVStation(TvStationKind::GiantLook);
    RunFor(500);
    ExpectNotLogged({"object", path + "/Screen", "VideoPlay", {{"clip", "GirlSit"}}});
    ExpectNotLogged({"audio", path, "Play", {{"clip", "GirlSitSound"}}});
    ExpectLogged({"object", path + "/Screen", "VideoPlay", {{"clip", "GiantLook"}}});

    // Back to the station showing while another prepares: the one showing stays.
    tv->ShowTVStation(TvStationKind::GirlSit);
    // GiantLook is already on, yet the request still has to drop the pending GirlSit. If it were
    // skipped as a repeat, GirlSit would take over once prepared.
    tv->ShowTVStation(TvStationKind::GiantLook);
    RunFor(500);
    // A reference to the component itself, so the checks after the switch-off below read its state
    // at that time.
    const auto& screen = *tv->videoPlayer;
    EXPECT_EQ(screen.Clip()->name, "GiantLook");
    EXPECT_TRUE(screen.IsPlaying());
    ExpectNotLogged({"audio", path, "Play", {{"clip", "GirlSitSound"}}});

    // A switch-off while a station prepares keeps the set off.
    tv->ShowTVStation(TvStationKind::GirlSit);
    auto off = tv->TurnOffAsync();
    // Outlasts the 300 ms knob and also leaves time for a station that was wrongly kept to appear.
    RunFor(500);
    EXPECT_TRUE(off.IsCompleted());
    EXPECT_FALSE(tv->light->Enabled());
    EXPECT_FALSE(screen.IsPlaying());
    ExpectNotLogged({"audio", path, "Play", {{"clip", "GirlSitSound"}}});
}

TEST_F(TvSetControllerTest, TurningOffForgetsTheStationStopsItsSoundAndEndsWithTheKnob) {
    Show(TvStationKind::GirlSit);
    const auto mark = Engine().Events().Mark();
    auto off = tv->TurnOffAsync();
    // The knob lasts 300 ms: at 290 the task must still be pending, and 10 more complete it.
    RunFor(290);
    EXPECT_FALSE(off.IsCompleted());
    RunFor(10);
    EXPECT_TRUE(off.IsCompleted());
    // The station's sound stops before the knob plays, so the two do not overlap.
    ExpectSequence({{"audio", path, "Stop", {{"clip", "GirlSitSound"}}},
                    {"audio", path, "Play", {{"clip", "Knob"}}},
                    {"object", path + "/Lamp", "LightOff", {}},
                    {"object", path + "/Screen", "VideoStop", {}}});
    // Asks for the same station as before the switch-off. Had the controller remembered it, this
    // would count as a repeat and do nothing.
    Show(TvStationKind::GirlSit);
    // One knob for turning off and one for turning on again; the one from the first Show lies
    // before the mark.
    EXPECT_EQ(Engine().Events().Find({"audio", path, "Play", {{"clip", "Knob"}}}, mark).size(), 2u)
        << "turning on again plays the knob again";
}

TEST(PlaythroughTvStationsTest, EachPlaythroughHasItsStationAndTheFinishedGameKeepsTheLastStoryStation) {
    struct Case {
        Playthrough playthrough;
        TvStationKind station;
    };
    // Two playthroughs share GiantLook: HardComplete, where the story reaches it, and
    // GiantComplete, which has no station of its own.
    for (const auto& c : {Case{.playthrough = Playthrough::None, .station = TvStationKind::None},
                          Case{.playthrough = Playthrough::TutorialComplete, .station = TvStationKind::None},
                          Case{.playthrough = Playthrough::EasyComplete, .station = TvStationKind::GirlSit},
                          Case{.playthrough = Playthrough::HardComplete, .station = TvStationKind::GiantLook},
                          Case{.playthrough = Playthrough::ScorpionComplete, .station = TvStationKind::PlayerWakeUp},
                          Case{.playthrough = Playthrough::GiantComplete, .station = TvStationKind::GiantLook}}) {
        EXPECT_EQ(Tv::GetTvStationKind(c.playthrough), c.station) << Kavu::Platform::Text::EnumName(c.playthrough);
    }
    // A value outside the mapping must throw and not fall back to None, which would look like
    // ordinary noise.
    EXPECT_THROW(Tv::GetTvStationKind(static_cast<Playthrough>(45)), Kavu::Brask::Core::Utils::Logs::KavuException);
}

}  // namespace
