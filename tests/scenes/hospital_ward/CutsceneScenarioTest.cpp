/*
 * Plays the ward's cutscenes against fakes and compares what they did, and when, as text lines
 * whose times count in milliseconds from the start of the scene. Start notes the log position and
 * the clock and then begins the scene; RunFor moves time on, and Story::Timeline turns the new
 * records into lines. Whether a scene offers Skip depends on static state that outlives the
 * scenario, so tests either reset it or play a first scene on purpose.
 */
#include "scenes/CutsceneScenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/StaticSlot.h"
#include "scenes/GiantLookCutsceneScenario.h"
#include "scenes/GirlSitCutsceneScenario.h"
#include "scenes/PlayerWakeUpCutsceneScenario.h"
#include "tests/scenes/hospital_ward/WardFakes.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace WardFakes = Kavu::Testing::WardFakes;
namespace Story = Kavu::Testing::StoryFakes;
using Kavu::Brask::CutsceneScenario;
using Lines = std::vector<std::string>;

class CutsceneScenarioTest : public Kavu::Testing::EngineFixture {
public:
    // Public because the lambdas in the case table call it through a reference to this class,
    // which protected access would not allow from a derived test.
    template <class TScenario>
    std::shared_ptr<CutsceneScenario> Make() {
        // The branch must be chosen at compile time: GirlSit is built from three arguments and the
        // others from six, so neither call would compile for every scenario.
        if constexpr (std::is_same_v<TScenario, Kavu::Brask::GirlSitCutsceneScenario>) {
            return std::make_shared<TScenario>(ui, fading, loader);
        } else {
            return std::make_shared<TScenario>(ui, fading, loader, cameras, ward, sound);
        }
    }

protected:
    // Plays a scenario to its end, so that the next one counts as a later scene of the run.
    void PlayFirstScene() {
        auto first = Make<Kavu::Brask::GirlSitCutsceneScenario>();
        Await(first->PlayAsync());
        first->Dispose();
        // A fresh UI, so that nothing the first scene did to the old one counts in the next.
        ui = std::make_shared<WardFakes::UI>();
    }

    // Starts the scenario and returns its timeline after `ms`.
    Lines Play(const std::shared_ptr<CutsceneScenario>& scenario, std::int64_t ms) {
        Start(scenario);
        RunFor(ms);
        return Story::Timeline(_mark, _startUs);
    }
    // The mark and the start time are taken before PlayAsync, because a scene acts at time 0;
    // taken later, lines such as "0 Fade Hide" would be lost.
    void Start(const std::shared_ptr<CutsceneScenario>& scenario) {
        _mark = Engine().Events().Records().size();
        _startUs = Engine().NowUs();
        task = scenario->PlayAsync();
    }
    Lines TimelineSoFar() const { return Story::Timeline(_mark, _startUs); }

    std::shared_ptr<WardFakes::UI> ui = std::make_shared<WardFakes::UI>();
    std::shared_ptr<Story::FadingScreen> fading = std::make_shared<Story::FadingScreen>();
    std::shared_ptr<Story::SceneLoader> loader = std::make_shared<Story::SceneLoader>();
    std::shared_ptr<WardFakes::Cameras> cameras = std::make_shared<WardFakes::Cameras>();
    std::shared_ptr<WardFakes::Ward> ward = std::make_shared<WardFakes::Ward>();
    std::shared_ptr<WardFakes::Sound> sound = std::make_shared<WardFakes::Sound>();
    // Empty until Start has run, so it may be read only after that.
    std::optional<Async::Task<>> task;

private:
    std::size_t _mark = 0;
    std::int64_t _startUs = 0;
};

TEST_F(CutsceneScenarioTest, TheFirstSceneOfARunHasNoSkipAndPlaysItsWholeTimelineBeforeLoadingTheHubOnce) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<CutsceneScenario>(CutsceneScenarioTest&)> make;
        Lines timeline;
    };
    // None of the timelines has a "Skip Await" line, which is how the lack of a skip shows. The
    // hub loads 1000 after the fade begins: GirlSit fades at 11000 and loads at 12000.
    const Case cases[] = {
        {.name = "GirlSit",
         .make = [](CutsceneScenarioTest& t) { return t.Make<Kavu::Brask::GirlSitCutsceneScenario>(); },
         .timeline = {"0 Fade Hide", "11000 Skip Close", "11000 Fade Show", "12000 SceneLoader LoadSafeSpace"}},
        {.name = "GiantLook",
         .make = [](CutsceneScenarioTest& t) { return t.Make<Kavu::Brask::GiantLookCutsceneScenario>(); },
         .timeline = {"0 Fade Hide", "6000 Camera Set kind=Window", "6300 Sound Stop", "6300 Girl Mute",
                      "12000 Skip Close", "12000 Fade Show", "13000 SceneLoader LoadSafeSpace"}},
        {.name = "PlayerWakeUp",
         .make = [](CutsceneScenarioTest& t) { return t.Make<Kavu::Brask::PlayerWakeUpCutsceneScenario>(); },
         .timeline = {"0 Girl Hide", "0 Fade Hide", "1000 Sound Help", "4000 Player GetUp",
                      "4000 Camera Set kind=SurgeryInstruments", "7300 Skip Close", "7300 Fade Show",
                      "8300 SceneLoader LoadSafeSpace"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes each case the first scene of a run. Without it the second case would find a scene
        // already shown and would offer Skip.
        Kavu::Platform::Engine::StaticSlots::ResetAll();
        ui = std::make_shared<WardFakes::UI>();
        const auto scenario = c.make(*this);
        // 15000 runs past the latest load, at 13000, so a second load would appear as an extra
        // line.
        EXPECT_EQ(Play(scenario, 15000), c.timeline);
        EXPECT_TRUE(task->IsCompleted());
        EXPECT_TRUE(CutsceneScenario::Shown());
        scenario->Dispose();
    }
}

TEST_F(CutsceneScenarioTest, ALaterSceneShowsSkipAfter2sAndATapClosesOnceEvenWhenTheTimelineEndsDuringTheFade) {
    PlayFirstScene();
    const auto scenario = Make<Kavu::Brask::GirlSitCutsceneScenario>();
    Start(scenario);
    // 1990 and then 10 put the two checks on either side of the 2000 mark.
    RunFor(1990);
    EXPECT_FALSE(ui->Shown());
    RunFor(10);
    EXPECT_TRUE(ui->Shown());

    RunFor(8500);  // the timeline ends at 11000, inside the fade the tap starts at 10500
    ui->Tap();
    // Runs on to 13500, past 12000, where the untapped timeline would have loaded the hub. A
    // second Close or load would show up below.
    RunFor(3000);
    EXPECT_EQ(TimelineSoFar(), (Lines{"0 Fade Hide", "2000 Skip Await", "10500 Skip Close", "10500 Fade Show",
                                      "11500 SceneLoader LoadSafeSpace"}));
    EXPECT_TRUE(task->IsCompleted());
    scenario->Dispose();
}

TEST_F(CutsceneScenarioTest, ASkipThatUnloadsTheWardMidTimelineRunsNothingMoreOfIt) {
    PlayFirstScene();
    const auto scenario = Make<Kavu::Brask::GiantLookCutsceneScenario>();
    Start(scenario);
    RunFor(2500);
    ui->Tap();
    // The tap at 2500 starts a fade of 1000, so the load comes at 3500 and this stops at 3510,
    // just after it.
    RunFor(1010);
    // The hub's load unloads the ward, whose scope disposes the scenario.
    scenario->Dispose();
    // Goes far beyond 6000, where the window camera would have been set. Neither that nor the
    // second tap may add a line.
    RunFor(15000);
    ui->Tap();
    EXPECT_EQ(TimelineSoFar(), (Lines{"0 Fade Hide", "2000 Skip Await", "2500 Skip Close", "2500 Fade Show",
                                      "3500 SceneLoader LoadSafeSpace"}));
    EXPECT_TRUE(task->IsCanceled());
}

TEST_F(CutsceneScenarioTest, TheWindowCameraSettlingAfterTheWardEndedTouchesNeitherSoundNorGirl) {
    const auto scenario = Make<Kavu::Brask::GiantLookCutsceneScenario>();
    Start(scenario);
    // 6100 lies between the camera being set at 6000 and its settling at 6300, when the sound
    // would stop and the girl would be muted.
    RunFor(6100);
    scenario->Dispose();
    RunFor(10000);
    EXPECT_EQ(TimelineSoFar(), (Lines{"0 Fade Hide", "6000 Camera Set kind=Window"}));
    EXPECT_TRUE(task->IsCanceled());
}

}  // namespace
