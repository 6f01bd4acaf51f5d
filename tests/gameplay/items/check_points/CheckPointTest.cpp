/*
 * Checks the check point's padlocks and doors against the engine's event log, with exact times on
 * the engine clock. CheckPointTest starts a full scope and drives the item its factory makes,
 * while PadlockTest and DoorsTest build the same object tree without a scope and call one
 * controller directly. Most timing tests note the clock, start an unlock or opening, await it,
 * then compare logged times relative to that start. The clock counts microseconds, hence the
 * divisions by 1000 to get milliseconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/items/check_points/CheckPointScope.h"
#include "gameplay/items/check_points/doors/controllers/DoorsController.h"
#include "gameplay/items/check_points/padlocks/cameras/CheckPointCameraPresenter.h"
#include "gameplay/items/check_points/padlocks/controllers/PadlockController.h"
#include "gameplay/items/check_points/padlocks/controllers/PadlocksController.h"
#include "gameplay/items/check_points/path_items/ICheckPoint.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "platform/text/NumberText.h"
#include "tests/gameplay/items/traps/TrapFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Testing::Traps {
namespace {

namespace CheckPoints = Brask::Gameplay::Items::CheckPoints;
using Brask::Gameplay::Spawning::PathItems::Factories::Common::IPathItemFactory;
using Brask::Gameplay::Spawning::PathItems::Factories::Common::ItemParameters;
using CheckPoints::Doors::Controllers::DoorsController;
using CheckPoints::Padlocks::Controllers::PadlockController;
using CheckPoints::Padlocks::Controllers::PadlocksController;
using Platform::Engine::LogQuery;

class CheckPointTest : public TrapFixture {
protected:
    // A check point with three padlocks, its scope started.
    std::shared_ptr<CheckPoints::PathItems::ICheckPoint> MakeCheckPoint(int padlocks = 3) {
        scope = MakeItemScope<CheckPoints::Installations::CheckPointScope>(
            "CheckPoint", [padlocks](Platform::Engine::SceneObject& root) { AddCheckPoint(root, padlocks); });
        // The frame lets the scope start before anything is resolved from it. The padlocks'
        // initial visibility is read after this point, so the episode has to be in place before
        // this helper is called.
        RunFrames(1);
        // The factory is resolved by its general interface, so the cast is what reaches
        // UnlockAsync. It yields null if the created item is no check point.
        return std::dynamic_pointer_cast<CheckPoints::PathItems::ICheckPoint>(
            scope->Resolve<IPathItemFactory<ItemParameters>>()->Create(ItemParameters(100.0f, 0)));
    }

    // Needs MakeCheckPoint to have run, as `scope` is null until then.
    std::shared_ptr<PadlocksController> Padlocks() const {
        return scope->SceneObject().FindComponent<PadlocksController>();
    }

    // Reads visibility in the controller's list order, so element 0 stands for the first padlock.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& padlock : Padlocks()->_padlockControllers) {
            shown.push_back(padlock->SceneObject().ActiveSelf());
        }
        return shown;
    }

    std::shared_ptr<CheckPoints::Installations::CheckPointScope> scope;
};

// The number shown is the required keys less the saved ones, filled from the front of the list: 3
// - 1 = 2 gives true, true, false. No-keys mode overrides the count and shows none, even with two
// keys missing.
TEST_F(CheckPointTest, ItsStartShowsAPadlockForEachKeyStillMissing) {
    struct Row {
        std::string name;
        std::int32_t required;
        std::int32_t saved;
        bool noKeys = false;
        std::vector<bool> shown;
    };
    for (const auto& row :
         {Row{.name = "three needed, one banked", .required = 3, .saved = 1, .shown = {true, true, false}},
          Row{.name = "no-keys mode", .required = 3, .saved = 1, .noKeys = true, .shown = {false, false, false}},
          Row{.name = "all banked", .required = 3, .saved = 3, .shown = {false, false, false}},
          Row{.name = "none banked", .required = 3, .saved = 0, .shown = {true, true, true}}}) {
        SCOPED_TRACE(row.name);
        // A fresh episode goes in before the check point is made, because the start reads it. Each
        // row also makes a new check point, and `scope` then points at the newest one.
        services->episode = std::make_shared<KeysEpisodeManager>(row.required, row.saved);
        services->episode->SetNoKeysMode(row.noKeys);
        MakeCheckPoint();
        EXPECT_EQ(Shown(), row.shown);
    }
}

TEST_F(CheckPointTest, CountsBeyondThePadlocksAndBadCameraIndexesFailWithTheirData) {
    MakeCheckPoint();
    const auto padlocks = Padlocks();
    // Four is the smallest count that three padlocks cannot meet. The request fails as a whole
    // instead of being cut down to three.
    auto data = ExpectKavuException([&] { padlocks->Show(4); }, "Padlocks count is less than requested count",
                                    {"Requested count", "Padlocks count"});
    EXPECT_EQ(DataValue(data, "Requested count"), "4");
    EXPECT_EQ(DataValue(data, "Padlocks count"), "3");
    // Call and wait are both inside the lambda, so the exception is caught whether it leaves the
    // call or comes out of the task.
    ExpectKavuException([&] { Await(padlocks->UnlockAsync(4)); }, "Padlocks count is less than requested count",
                        {"Padlocks count", "Requested count"});

    std::vector<std::shared_ptr<Platform::Engine::Transform>> transforms;
    for (const auto& padlock : padlocks->_padlockControllers) {
        transforms.push_back(padlock->Transform().SharedFromThis());
    }
    CheckPoints::Padlocks::Cameras::CheckPointCameraPresenter camera(
        services->cameras, padlocks->Transform().SharedFromThis(), transforms);
    // With three transforms the valid indexes are 0 to 2, so -1 and 3 are the nearest misses on
    // either side.
    for (const std::int32_t index : {-1, 3}) {
        SCOPED_TRACE(index);
        // The task is discarded without being awaited, so the index has to be rejected during the
        // call itself.
        data = ExpectKavuException([&] { (void)camera.SetPadlockCameraAsync(index); }, "Invalid padlock index",
                                   {"Padlock index", "Padlock transforms count"});
        EXPECT_EQ(DataValue(data, "Padlock index"), std::to_string(index));
        EXPECT_EQ(DataValue(data, "Padlock transforms count"), "3");
    }
    ExpectNotLogged({"camera", "CameraPresenter", "", {}});
}

// Two padlocks take 10000 ms: 1000 on the check point, 1000 more before the first padlock starts
// at 2000, then 4000 for each padlock. PadlockTest measures 8500 ms for one complete unlock, so
// the turns overlap: the second starts at 6000, and the first would hide at 10500, after this task
// has ended.
TEST_F(CheckPointTest, UnlockingVisitsTheCheckPointThenEachPadlockInItsTurn) {
    const auto checkPoint = MakeCheckPoint();
    const auto start = Engine().NowUs();
    const auto unlock = checkPoint->UnlockAsync(2);
    Await(unlock);
    EXPECT_EQ((Engine().NowUs() - start) / 1000, 10000);

    const std::string at = "Level/Gameplay/CheckPoint";
    using Times = std::vector<std::int64_t>;
    // The check point is framed twice, first on arrival and again when the last padlock's turn is
    // over.
    EXPECT_EQ(TimesOf({"camera", "CameraPresenter", "SetCameraAsync", {{"kind", "CheckPoint"}, {"target", at}}}, start),
              (Times{0, 10000}));
    EXPECT_EQ(
        TimesOf({"camera", "CameraPresenter", "SetCameraAsync", {{"kind", "Padlock"}, {"target", at + "/Padlock0"}}},
                start),
        (Times{1000}));
    // The second padlock's camera and animation begin together at 6000, whereas the first has its
    // camera a full second before its animation. The camera kind also changes from Padlock to
    // Padlock2.
    EXPECT_EQ(
        TimesOf({"camera", "CameraPresenter", "SetCameraAsync", {{"kind", "Padlock2"}, {"target", at + "/Padlock1"}}},
                start),
        (Times{6000}));
    EXPECT_EQ(TimesOf({"animator", at + "/Padlock0", "SetEnabled", {{"enabled", "True"}}}, start), (Times{2000}));
    EXPECT_EQ(TimesOf({"animator", at + "/Padlock1", "SetEnabled", {{"enabled", "True"}}}, start), (Times{6000}));
    // Only two were asked for, so the third padlock must neither animate nor get a camera.
    EXPECT_TRUE(TimesOf({"animator", at + "/Padlock2", "SetEnabled", {{"enabled", "True"}}}, start).empty());
    ExpectNotLogged({"camera", "CameraPresenter", "SetCameraAsync", {{"target", at + "/Padlock2"}}});
}

TEST_F(CheckPointTest, UnlockingNoPadlockOnlyVisitsTheCheckPoint) {
    const auto checkPoint = MakeCheckPoint();
    const auto start = Engine().NowUs();
    // The mark limits both searches below to records logged from here on, leaving out those made
    // while building the check point.
    const auto mark = Engine().Events().Mark();
    Await(checkPoint->UnlockAsync(0));
    // Only the opening 1000 ms remain. With no padlock turn to come back from, the camera is set
    // once and not twice.
    EXPECT_EQ((Engine().NowUs() - start) / 1000, 1000);
    const auto cameras = Engine().Events().Find({"camera", "CameraPresenter", "SetCameraAsync", {}}, mark);
    ASSERT_EQ(cameras.size(), 1U);
    EXPECT_EQ(cameras[0]->fields.front().second, "CheckPoint");
    EXPECT_TRUE(Engine().Events().Find({"animator", "*/CheckPoint/Padlock0", "SetEnabled", {}}, mark).empty());
}

class PadlockTest : public TrapFixture {
protected:
    // The base set-up must come first because it provides `scene`. Gate is the newest root, so
    // back() finds it, and with a single padlock the search below it has just one candidate.
    void SetUp() override {
        TrapFixture::SetUp();
        AddCheckPoint(*scene->CreateChild("Gate"), 1);
        padlock = scene->Roots().back()->FindComponentUnder<PadlockController>();
    }

    std::shared_ptr<PadlockController> padlock;
};

TEST_F(PadlockTest, AnUnlockTurnsTheKeyDissolvesThePadlockAndHidesIt) {
    const std::string at = "Level/Gate/Padlock0";
    EXPECT_FALSE(padlock->_key->ActiveSelf());
    const auto start = Engine().NowUs();
    const auto unlock = padlock->UnlockAsync();
    // Checked before the await: the key appears and the animator is enabled during the call,
    // before the clock moves.
    EXPECT_TRUE(padlock->_key->ActiveSelf());
    ExpectLogged({"animator", at, "SetEnabled", {{"enabled", "True"}}});
    Await(unlock);
    EXPECT_EQ((Engine().NowUs() - start) / 1000, 8500);
    EXPECT_FALSE(padlock->SceneObject().ActiveSelf());
    EXPECT_EQ(TimesOf({"object", at, "SetActive", {{"value", "False"}}}, start), (std::vector<std::int64_t>{8500}));

    std::vector<std::int64_t> plays;
    std::vector<std::string> clips;
    for (const auto* record : Engine().Events().Find({"audio", at, "Play", {}})) {
        plays.push_back((record->timeUs - start) / 1000);
        clips.push_back(record->fields.front().second);
    }
    // The sounds trace as follows: InsertKey runs 0 to 100, a 100 ms pause leads to TurnKey at
    // 200, Unlock follows directly at 300 and ends at 400, and a 500 ms pause puts Dissolve at
    // 900.
    EXPECT_EQ(clips, (std::vector<std::string>{"InsertKey", "TurnKey", "Unlock", "Dissolve"}));
    EXPECT_EQ(plays, (std::vector<std::int64_t>{0, 200, 300, 900})) << "0.1 s clips, then the 100 and 500 ms pauses";

    const auto cutOuts = Engine().Events().Find({"object", at + "/Body", "SetFloat", {{"property", "_CutOut"}}});
    // The dissolve writes 100 steps 10 ms apart, from 0 at 3500 ms to 0.99 at 4490 ms. It stops
    // short of 1, and the padlock stays active until 8500.
    ASSERT_EQ(cutOuts.size(), 100U);
    for (std::size_t i = 0; i < cutOuts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((cutOuts[i]->timeUs - start) / 1000, 3500 + 10 * static_cast<std::int64_t>(i));
        EXPECT_EQ(cutOuts[i]->fields.back().second, Platform::Text::FormatFloat(static_cast<float>(i) / 100.0f));
    }
    EXPECT_FLOAT_EQ(padlock->_padlockPartRenderers[1]->GetFloat("_CutOut"), 0.99f);
}

TEST_F(PadlockTest, ABusySourceEndsOnlyTheSoundsAndThePadlockStillHides) {
    const auto speaker = padlock->SceneObject().FindComponent<Brask::Application::Audio::KavuAudioSourceController>();
    // The source is already occupied when the unlock asks for its first clip, which makes the
    // sound sequence fail.
    speaker->Play(MakeClip("Hum", 1.0f), true);
    const auto start = Engine().NowUs();
    const auto unlock = padlock->UnlockAsync();
    ExpectErrorLine("Audio source is already playing");
    Await(unlock);
    // The same 8500 ms as an undisturbed unlock: the visible steps do not depend on the sounds.
    EXPECT_EQ((Engine().NowUs() - start) / 1000, 8500);
    EXPECT_FALSE(padlock->SceneObject().ActiveSelf());
    EXPECT_EQ(ErrorLines().size(), 1U);
    // The sounds run as a task that the unlock does not await, so their failure ends up in the log
    // instead of being thrown from Await above.
    EXPECT_NE(ErrorLines().front().find("Unobserved task error"), std::string::npos) << ErrorLines().front();
}

class DoorsTest : public TrapFixture {};

TEST_F(DoorsTest, OpenAtTheAskedSpeedInTheSameTime) {
    struct Row {
        bool fast;
        std::string speed;
        std::string clip;
    };
    for (const auto& row : {Row{.fast = true, .speed = "1", .clip = "FastOpen"},
                            Row{.fast = false, .speed = "0.15", .clip = "SlowOpen"}}) {
        SCOPED_TRACE(row.clip);
        // Each row gets its own object name, so the log queries cannot match records from the
        // other row's doors.
        const auto gate = scene->CreateChild("Doors" + row.clip);
        AddCheckPoint(*gate, 0);
        const auto doors = gate->FindComponentUnder<DoorsController>();
        const std::string at = gate->Path() + "/Doors";
        ExpectLogged({"animator", at, "SetEnabled", {{"enabled", "False"}}});
        const auto start = Engine().NowUs();
        const auto open = doors->OpenAsync(row.fast);
        // All three records must exist before the await, in this order: the animator is enabled,
        // then given its speed, then the clip plays.
        ExpectSequence({{"animator", at, "SetEnabled", {{"enabled", "True"}}},
                        {"animator", at, "SetFloat", {{"parameter", "SpeedMultiplier"}, {"value", row.speed}}},
                        {"audio", at, "Play", {{"clip", row.clip}, {"loop", "False"}}}});
        Await(open);
        // The wait is fixed at 4000 ms for both rows, although the speed multiplier differs (1
        // against 0.15).
        EXPECT_EQ((Engine().NowUs() - start) / 1000, 4000);
    }
}

}  // namespace
}  // namespace Kavu::Testing::Traps
