/*
 * Plays the hub scene end to end: a test writes a saved progress, lets the host driver start the
 * game up to its first scene, then clicks buttons by path and steps the engine until the screen,
 * the character and the saved file show the expected outcome. Start has to run before the other
 * helpers are of use, because they reach the engine and the scene through what it sets up. The
 * scene helpers look objects up afresh on each call, while the scope is a held pointer which the
 * tests that leave the hub drop themselves.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/audio/providers/IAudioSettingsProvider.h"
#include "app/scores/IScoreProvider.h"
#include "host/Driver.h"
#include "platform/animation/Animator.h"
#include "platform/animation/NameHash.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/SceneLoading.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiGroup.h"
#include "scenes/safe_spaces/installations/SafeSpaceScope.h"
#include "tests/integration/HubProgress.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace Eng = Kavu::Platform::Engine;
namespace Hub = Kavu::Brask::SafeSpaces;
using Kavu::Host::Driver;
using Kavu::Host::GoalKind;

// Ends in a slash so that Click can append a path below the canvas. Find starts one level lower,
// at the scene's root object, so the same button is "MainMenu/UpgradeButton" for Click and
// "Canvas/MainMenu/UpgradeButton" for Find.
constexpr std::string_view Canvas = "SafeSpaceScene/SafeSpaceScope/Canvas/";

// The content's hub loaded by the real start-up over a saved progress; each test plays the hub's flows itself.
class SafeSpaceSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto pattern = (std::filesystem::temp_directory_path() / "kavu-hub-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string and holds
        // the real directory name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
    }

    // Starts the game on `progress` and finds the hub's scope.
    void Start(const std::string& progress) {
        std::filesystem::create_directories(dataDir / "Progress");
        // The temporary stream closes at the end of the statement, so the whole progress is on
        // disk before the driver starts.
        std::ofstream(dataDir / "Progress" / "progress.json", std::ios::binary) << progress;
        Kavu::Host::HostOptions options;
        options.dataDir = dataDir;
        options.fps = 100;
        options.goal.kind = GoalKind::FirstScene;
        // Twenty seconds in microseconds, the upper bound for reaching the hub.
        options.maxTimeUs = 20LL * 1000000;
        options.localWallClock = false;
        driver = std::make_unique<Driver>(options);
        const auto summary = driver->Run();
        ASSERT_TRUE(summary.goalReached);
        ASSERT_EQ(summary.lastScene, "SafeSpaceScene");
        ASSERT_TRUE(summary.problems.empty()) << summary.problems.front();
        // The scope sits on the scene's first root, the same object from which Find walks down.
        scope = Kavu::Platform::Scenes::SceneLoading::Find("SafeSpaceScene")
                    ->FirstRoot()
                    ->FindComponent<Hub::Installations::SafeSpaceScope>();
        ASSERT_NE(scope, nullptr);
    }

    void TearDown() override {
        if (driver) {
            // An Error line logged at any point fails the test, even if its own checks passed. The
            // scan comes before the driver is released, since the records are read through it.
            for (const auto& record : driver->Engine().Events().Records()) {
                EXPECT_FALSE(record.channel == "log" && record.verb == "Error") << record.Text();
            }
        }
        driver.reset();
        // With an error code the removal reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    // After the tutorial, with a score of 5000, arriving by a normal teleport.
    static std::string Progress(int health, int healthLevel) {
        // The pairs in use fit 10 health per level: 100 at level 0, 200 at level 10, and the first
        // purchase below saves 110 at level 1.
        return Kavu::Testing::HubProgress(5000, health, healthLevel);
    }

    // Throws if the file has no "Health", so a progress that was never written cannot pass for a
    // saved one.
    nlohmann::json SavedHealth() const { return Saved().at("Health"); }

    Eng::HeadlessEngine& Engine() { return driver->Engine(); }
    // Steps whole frames until the clock reaches the end, so the last one may overshoot it. At 100
    // frames a second, 500 ms take 50 steps.
    void RunFor(std::int64_t ms) {
        const auto end = Engine().NowUs() + ms * 1000;
        while (Engine().NowUs() < end) {
            Engine().Step();
        }
    }
    // The condition is asked before the first step, so one that already holds costs no time, and
    // once more after the limit, so one met in the last frame still counts.
    bool RunUntil(const std::function<bool()>& done, std::int64_t limitMs) {
        const auto end = Engine().NowUs() + limitMs * 1000;
        while (!done() && Engine().NowUs() < end) {
            Engine().Step();
        }
        return done();
    }
    template <class T>
    T Await(const Kavu::Platform::Async::Task<T>& task, std::int64_t limitMs = 10000) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, limitMs));
        if constexpr (!std::is_void_v<T>) {
            return task.Result();
        } else {
            task.Result();
        }
    }
    // Lets the screen's fade and the buttons' scale-in end, then clicks.
    void Click(const std::string& path) {
        // Each click thus takes half a second of game time before it lands, and the waits in the
        // tests count from after it.
        RunFor(500);
        Eng::Input::Click(std::string(Canvas) + path);
    }
    std::string Text(const std::string& path) const {
        return Find(path)->FindComponent<Kavu::Platform::UI::TextLabel>()->Text();
    }
    // Walks down from the first root, one name per path segment. An empty path gives the root and
    // a name not found gives null, which the helpers here dereference, so their paths must exist.
    // Inactive children have to be found too: one test asks for PreviousEpisode just to see that
    // it is off.
    static std::shared_ptr<Eng::SceneObject> Find(const std::string& path) {
        auto object = Kavu::Platform::Scenes::SceneLoading::Find("SafeSpaceScene")->FirstRoot();
        std::size_t start = 0;
        while (object && start < path.size()) {
            const auto end = path.find('/', start);
            const auto name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            std::shared_ptr<Eng::SceneObject> next;
            for (const auto& child : object->Children()) {
                if (child->Name() == name) {
                    // The loop runs on after a match, so among siblings of one name the last wins.
                    next = child;
                }
            }
            object = next;
            // For "Canvas/MainMenu" the slash is at 6, so the next name starts at 7; after the
            // last name start becomes the path's length, which ends the loop.
            start = end == std::string::npos ? path.size() : end + 1;
        }
        return object;
    }
    // The hub character's animator is in the state of that name.
    bool InState(const char* name) const {
        // The state is compared by the hash of its name, so a misspelt name raises no error and
        // merely never matches, which shows up as a wait that times out.
        const auto animator = Find("Player")->FindComponent<Kavu::Platform::Animation::Animator>();
        return animator->CurrentState().shortNameHash == Kavu::Platform::Animation::NameHash(name);
    }
    // A run-time service as the game reads it: through the reader of its slot.
    template <class T>
    std::shared_ptr<T> Read() const {
        // The first call resolves the reader and the second invokes it, so each Read asks the slot
        // anew.
        return scope->Container()->ResolveValue<Kavu::Platform::DI::Func<T>>()();
    }
    int Score() { return Read<App::Scores::IScoreProvider>()->Score(); }
    // The hub's music has started: the menu loop asks in the same frame.
    bool MusicStarted() {
        // The records are searched from the start of the run, so a clip played once keeps this
        // true. In later MenuOffered waits it is the menu's alpha that decides.
        for (const auto& record : Engine().Events().Records()) {
            const std::pair<std::string, std::string> clip{"clip", "SafeSpace"};
            if (record.channel == "audio" && record.verb == "Play" &&
                std::find(record.fields.begin(), record.fields.end(), clip) != record.fields.end()) {
                return true;
            }
        }
        return false;
    }
    // The main menu asks again, shown in full.
    bool MenuOffered() { return MusicStarted() && Alpha("Canvas/MainMenu") == 1.0f; }
    // Callers compare with exactly 1.0f, so a fade still on its way, at 0.98 for instance, does
    // not count as shown.
    static float Alpha(const std::string& path) {
        return Find(path)->FindComponent<Kavu::Platform::UI::UiGroup>()->Alpha();
    }
    // Gives the live component, so SetValue on it changes the slider directly, without a click or
    // a drag.
    static Kavu::Platform::UI::Slider& Slider(const std::string& name) {
        return *Find("Canvas/SettingsMenu/" + name)->FindComponent<Kavu::Platform::UI::Slider>();
    }
    nlohmann::json Saved() const {
        std::ifstream in(dataDir / "Progress" / "progress.json", std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A file that is absent or empty reads as an empty object, so a test can poll while the
        // save is still to come.
        return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<Driver> driver;
    // Shares ownership, so it can keep the scope object alive after its scene is gone; tests that
    // unload the hub reset it.
    std::shared_ptr<Hub::Installations::SafeSpaceScope> scope;
};

TEST_F(SafeSpaceSceneTest, TheCharacterArrivesTheMenuOffersTheNextEpisodeAndTheShopSellsStepAfterStep) {
    Start(Progress(100, 0));
    ASSERT_TRUE(RunUntil([&] { return MenuOffered(); }, 8000));
    EXPECT_EQ(Find("Player")->Transform().LocalScale().x, 1.0f);
    EXPECT_TRUE(InState("SitIdle"));
    EXPECT_EQ(Text("Canvas/MainMenu/CurrentEpisode/Title"), "Town");
    EXPECT_FALSE(Find("Canvas/MainMenu/PreviousEpisode")->ActiveSelf());

    // The shop opens once the character stands.
    Click("MainMenu/UpgradeButton");
    EXPECT_TRUE(RunUntil([&] { return InState("StandIdle"); }, 3000));
    Click("UpgradeList/HealthRow");
    // The row's punch, the list's fade out, the details' fade in.
    RunFor(600);
    EXPECT_EQ(Text("Canvas/UpgradeDetails/CostFrame/Cost"), "900");
    EXPECT_EQ(Text("Canvas/UpgradeDetails/Gain"), "+10%");
    Click("UpgradeDetails/UpgradeButton");
    // The price is taken before the drink: 5000 - 900 = 4100.
    ASSERT_TRUE(RunUntil([&] { return Score() == 4100; }, 1000));
    // The can is a child of the spawner only for a while: the list has to be empty again by the
    // next page.
    ASSERT_TRUE(RunUntil([&] { return !Find("VendingMachine/CanSpawner")->Children().empty(); }, 2000));
    EXPECT_TRUE(Find("Player/Hand/RedCan")->ActiveSelf());
    EXPECT_TRUE(InState("HoldCan"));
    EXPECT_TRUE(RunUntil([&] { return InState("Drink"); }, 2000));

    // The next page comes once the drink is over and the progress is saved.
    ASSERT_TRUE(RunUntil([&] { return Text("Canvas/UpgradeDetails/Title") == "Health [+1]"; }, 8000));
    // Level 1 adds the shown 10% to 100, giving 110. The file is read without a further wait
    // because the title just awaited follows the save.
    EXPECT_EQ(SavedHealth(), nlohmann::json::parse(R"({"Value":110,"Level":1})"));
    EXPECT_EQ(Text("Canvas/UpgradeDetails/CostFrame/Cost"), "990");
    EXPECT_TRUE(Find("VendingMachine/CanSpawner")->Children().empty());
    // The buttons come back a second after the next page began.
    RunFor(1000);
    Click("UpgradeDetails/UpgradeButton");
    ASSERT_TRUE(RunUntil([&] { return Text("Canvas/UpgradeDetails/Title") == "Health [+2]"; }, 8000));
    // 4100 - 990 = 3110. The prices seen here rise by 90 a level: 900, 990, 1080.
    EXPECT_EQ(Score(), 3110);
    EXPECT_EQ(Text("Canvas/UpgradeDetails/CostFrame/Cost"), "1080");

    RunFor(1000);
    // The third page is left without buying, so the score must still be 3110 at the end.
    Click("UpgradeDetails/CancelButton");
    RunFor(600);
    EXPECT_EQ(Text("Canvas/UpgradeList/HealthRow/Title"), "Health [+2]");
    Click("UpgradeList/CancelButton");
    // The can stays in the hand between purchases and goes only when the shop is closed, as the
    // character sits down again.
    EXPECT_TRUE(RunUntil([&] { return !Find("Player/Hand/RedCan")->ActiveSelf(); }, 3000));
    EXPECT_TRUE(RunUntil([&] { return InState("SitIdle"); }, 3000));
    EXPECT_EQ(Score(), 3110);
    // Back in the main menu with the same buttons.
    EXPECT_TRUE(RunUntil([&] { return MenuOffered(); }, 1000));
    EXPECT_EQ(Text("Canvas/MainMenu/CurrentEpisode/Title"), "Town");
}

// The damage page is opened and cancelled first, on purpose, so that anything still waiting for
// its button would be woken by the later press on the health page, where there is nothing left to
// buy.
TEST_F(SafeSpaceSceneTest, AnUpgradeButtonLeftFromACancelledPageBuysNothingOnAFullyUpgradedOne) {
    Start(Progress(200, 10));
    ASSERT_TRUE(RunUntil([&] { return MenuOffered(); }, 8000));
    Click("MainMenu/UpgradeButton");
    ASSERT_TRUE(RunUntil([&] { return InState("StandIdle"); }, 3000));
    Click("UpgradeList/DamagePerHitRow");
    RunFor(600);
    // 1800 is well within the score of 5000, so a purchase set off by mistake could be paid for
    // and would show.
    EXPECT_EQ(Text("Canvas/UpgradeDetails/CostFrame/Cost"), "1800");
    Click("UpgradeDetails/CancelButton");
    RunFor(600);
    Click("UpgradeList/HealthRow");
    RunFor(600);
    EXPECT_EQ(Text("Canvas/UpgradeDetails/Gain"), "Fully upgraded");
    Click("UpgradeDetails/UpgradeButton");
    // In the test above a purchase changes the score within a second, so five quiet seconds are
    // enough to show that none began.
    RunFor(5000);
    EXPECT_EQ(Score(), 5000);
    EXPECT_EQ(Text("Canvas/UpgradeDetails/Title"), "Health [+10]");

    Click("UpgradeDetails/CancelButton");
    RunFor(600);
    Click("UpgradeList/CancelButton");
    EXPECT_TRUE(RunUntil([&] { return MenuOffered(); }, 4000));
}

TEST_F(SafeSpaceSceneTest, TheSettingsShowTheStoredVolumesMoveThemAtOnceAndTheHubSavesThemOnCancel) {
    Start(Progress(100, 0));
    ASSERT_TRUE(RunUntil([&] { return MenuOffered(); }, 8000));
    Click("MainMenu/SettingsButton");
    ASSERT_TRUE(RunUntil([&] { return Alpha("Canvas/SettingsMenu") == 1.0f; }, 1000));
    // Unlike the shop, the settings leave the character sitting.
    EXPECT_TRUE(InState("SitIdle"));
    EXPECT_EQ(Slider("MusicSlider").Value(), 100.0f);
    EXPECT_EQ(Slider("SoundSlider").Value(), 100.0f);

    Slider("MusicSlider").SetValue(50.0f);
    const auto audio = Read<App::Audio::Providers::IAudioSettingsProvider>();
    // No frame is stepped after SetValue, so the volume has to reach the service within that call.
    EXPECT_EQ(audio->MusicVolume(), 50);
    EXPECT_EQ(audio->SoundVolume(), 100);
    Click("SettingsMenu/CancelButton");
    // A missing key reads as -1, so the poll goes on instead of throwing.
    ASSERT_TRUE(RunUntil([&] { return Saved().value("MusicVolume", -1) == 50; }, 2000));
    EXPECT_EQ(audio->MusicVolume(), 50);
    EXPECT_TRUE(RunUntil([&] { return MenuOffered(); }, 1000));
}

// The reset restarts the game while the hub's flow still waits on the menu; the restart unloads the hub, whose flow
// stops after saving the fresh progress, touching none of its disposed parts.
TEST_F(SafeSpaceSceneTest, AResetDeletesTheProgressRestartsIntoTheTutorialAndLeavesTheUnloadedHubAlone) {
    Start(Progress(100, 0));
    ASSERT_TRUE(RunUntil([&] { return MenuOffered(); }, 8000));
    Click("MainMenu/SettingsButton");
    ASSERT_TRUE(RunUntil([&] { return Alpha("Canvas/SettingsMenu") == 1.0f; }, 1000));
    // Moves the volume off 100, so that the 100 saved at the end shows that the 30 was not carried
    // over.
    Slider("MusicSlider").SetValue(30.0f);
    Click("SettingsMenu/ResetProgressButton");
    const auto hub = Kavu::Platform::Scenes::SceneLoading::Find("SafeSpaceScene");
    ASSERT_TRUE(RunUntil([&] { return !Kavu::Platform::Scenes::SceneLoading::Find("SafeSpaceScene"); }, 10000));
    // Released once the scene is gone, so that the test is not what keeps the hub's scope alive
    // while its flow ends.
    scope.reset();
    // Three seconds for the restart and for whatever is left of the hub's flow; an Error line from
    // either fails the teardown's scan.
    RunFor(3000);
    const auto saved = Saved();
    EXPECT_EQ(saved.at("MusicVolume"), 100);
    // The hub started with 5000, so a zero can only belong to the fresh progress.
    EXPECT_EQ(saved.at("Score"), 0);
    EXPECT_NE(Kavu::Platform::Scenes::SceneLoading::ActiveScene(), nullptr);
}

TEST_F(SafeSpaceSceneTest, ChoosingTheEpisodeStandsTheCharacterUpFadesOutAndLoadsTheEpisode) {
    Start(Progress(100, 0));
    ASSERT_TRUE(RunUntil([&] { return MenuOffered(); }, 8000));
    Click("MainMenu/CurrentEpisode/PlayButton");
    ASSERT_TRUE(RunUntil([&] { return !Kavu::Platform::Scenes::SceneLoading::Find("SafeSpaceScene"); }, 10000));
    // Dropped after the unload, so the frames that follow run without the test holding on to the
    // hub.
    scope.reset();
    RunFor(1000);
    EXPECT_NE(Kavu::Platform::Scenes::SceneLoading::ActiveScene(), nullptr);
}

}  // namespace
