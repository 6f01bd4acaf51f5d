#include "content/scenes/HospitalWardScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Func.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/SceneLoading.h"
#include "tests/app/WidgetFixture.h"
#include "tests/scenes/StoryFakes.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Story = Kavu::Testing::StoryFakes;
using Kavu::Brask::Application::Episodes::Playthrough::Playthrough;

// The hub's load unloads the ward, as the application's scene loader does.
class WardLeavingSceneLoader : public Story::SceneLoader {
public:
    // The base call's task is dropped with Forget, so the returned task ends with the unload
    // alone. Without the unload the ward would stay loaded and VisitWard would wait out its whole
    // limit.
    Kavu::Platform::Async::Task<> LoadSafeSpaceAsync() override {
        Story::SceneLoader::LoadSafeSpaceAsync().Forget();
        return Kavu::Platform::Scenes::SceneLoading::UnloadAsync(
            std::string(Kavu::Content::Scenes::HospitalWardSceneName));
    }
};

// What the application scope gives the ward: the playthrough and the scene loader.
class WardApplicationStandIn : public Kavu::Platform::DI::ContainerScope {
public:
    // Kept as a field so that a test can change the current playthrough after the scope is made;
    // SetUp creates the scope before a test has picked one.
    std::shared_ptr<Story::PlaythroughProvider> playthrough = std::make_shared<Story::PlaythroughProvider>();
    std::shared_ptr<WardLeavingSceneLoader> loader = std::make_shared<WardLeavingSceneLoader>();

    void Configure(Kavu::Platform::DI::ContainerBuilder& builder) override {
        Story::RegisterPlaythroughReader(builder, playthrough);
        builder.RegisterInstance(loader).As<Kavu::Brask::Scenes::Loaders::ISceneLoader>();
    }
};

class HospitalWardSceneTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        application = scene->CreateChild("Application")->AddComponent<WardApplicationStandIn>();
    }

    // Loads the ward at `playthrough` and runs until it has unloaded itself.
    void VisitWard(Playthrough playthrough, const std::function<void()>& during = nullptr) {
        // One application serves both visits of a test that makes two, so the earlier value is
        // replaced here, ahead of the build.
        application->playthrough->current = playthrough;
        // A named local, so the override lasts through the build and the run below and ends with
        // the visit.
        const Kavu::Platform::DI::ParentOverride parent(application);
        Engine().BuildScene(std::string(Kavu::Content::Scenes::HospitalWardSceneName),
                            Kavu::Content::Scenes::BuildHospitalWardScene);
        // Called after the build and before RunUntil drives the visit, which lets a test schedule
        // input for a moment inside it.
        if (during) {
            during();
        }
        RunUntil([this] { return !Engine().FindScene(Kavu::Content::Scenes::HospitalWardSceneName); }, 30000);
    }

    std::shared_ptr<WardApplicationStandIn> application;
};

TEST_F(HospitalWardSceneTest, TheWakeUpSceneComposesFromContentAndPlaysThroughToTheHub) {
    const auto start = Engine().Events().Mark();
    VisitWard(Playthrough::ScorpionComplete);

    const auto& events = Engine().Events();
    const auto ward = std::string("HospitalWardScene/HospitalWardScope");
    ExpectSequence({{"object", ward + "/HospitalWardGirl", "Destroy", {}},
                    {"audio", ward + "/Monitor", "Play", {{"clip", "Beep"}, {"loop", "True"}}},
                    {"camera", ward + "/MainCamera", "Live", {{"camera", ward + "/Cameras/StandardCamera"}}},
                    {"tween", ward + "/FadingScreen", "Complete", {}},
                    {"audio", ward + "/Monitor", "Play", {{"clip", "Help"}}},
                    {"animator", ward + "/HospitalWardPlayer", "Enter", {{"state", "HospitalWardSetLayToSit"}}},
                    {"camera", ward + "/MainCamera", "Live", {{"camera", ward + "/Cameras/SurgeryInstrumentsCamera"}}},
                    {"fake", "SceneLoader", "LoadSafeSpace", {}}});
    // The sequence fixes only the order of the steps and would pass with a second load further on;
    // the count from the mark rules that out.
    EXPECT_EQ(events.Find({"fake", "SceneLoader", "LoadSafeSpace", {}}, start).size(), 1u);
}

TEST_F(HospitalWardSceneTest, TheGiantSilencesTheWardWhenTheCameraReachesTheWindow) {
    VisitWard(Playthrough::HardComplete);
    const auto ward = std::string("HospitalWardScene/HospitalWardScope");
    const auto& events = Engine().Events();
    const auto window =
        events.Find({"camera", ward + "/MainCamera", "Live", {{"camera", ward + "/Cameras/WindowCamera"}}});
    // The time differences below are measured from this record, so there must be exactly one
    // switch to the window camera.
    ASSERT_EQ(window.size(), 1u);
    const auto beepStop = events.Find({"audio", ward + "/Monitor", "Stop", {{"clip", "Beep"}}});
    const auto girlStop = events.Find({"audio", ward + "/HospitalWardGirl", "Stop", {}});
    ASSERT_FALSE(beepStop.empty());
    ASSERT_FALSE(girlStop.empty());
    // The switch settles once the brain's 0.5 s blend is over, which the 100 ms poll notices; the girl's next line
    // follows her stop.
    EXPECT_GE(beepStop.back()->timeUs - window.front()->timeUs, 500000);
    // 500 ms of blend and at most 100 ms until the next poll make 600 ms; the bound of 610000 us
    // leaves 10 ms over.
    EXPECT_LE(beepStop.back()->timeUs - window.front()->timeUs, 610000);
    EXPECT_EQ(girlStop.back()->timeUs, beepStop.back()->timeUs);
    ExpectSequence({{"audio", ward + "/HospitalWardGirl", "Stop", {}},
                    {"audio", ward + "/HospitalWardGirl", "Play", {}},
                    {"fake", "SceneLoader", "LoadSafeSpace", {}}});
}

TEST_F(HospitalWardSceneTest, ASkipInALaterSceneLeavesTheWardOnceAndNothingTouchesItAfterwards) {
    VisitWard(Playthrough::EasyComplete);
    // An absolute time on the engine's clock, which runs on from the first visit: 2500 * 1000 us
    // is 2.5 s after that visit ended. Both the click and the check on the unload time use it.
    const auto skipAtUs = Engine().NowUs() + 2500 * 1000;
    const auto second = Engine().Events().Mark();
    VisitWard(Playthrough::HardComplete,
              [skipAtUs] { Eng::Input::ClickAt(skipAtUs, "HospitalWardScene/HospitalWardScope/Canvas/SkipButton"); });
    const auto& events = Engine().Events();
    // Counted from the second mark, because the first visit has logged a load of its own.
    EXPECT_EQ(events.Find({"fake", "SceneLoader", "LoadSafeSpace", {}}, second).size(), 1u);
    const auto unloaded = events.Find({"scene", "HospitalWardScene", "Unloaded", {}}, second);
    ASSERT_EQ(unloaded.size(), 1u);
    EXPECT_LT(unloaded.front()->timeUs, skipAtUs + 2000 * 1000) << "the skip cut the 12 s scene short";

    const auto afterUnload = events.Mark();
    // Longer than the 12 s the scene takes unskipped, so a step still pending from it would come
    // due and be logged within this run.
    RunFor(15000);
    // Reports each record with its channel and verb, which shows what still ran; the check after
    // the loop only tells that something did.
    for (const auto* record : events.Find({"", "*/HospitalWardScope", "", {}}, afterUnload)) {
        ADD_FAILURE() << "touched after the unload: " << record->channel << " " << record->verb;
    }
    EXPECT_TRUE(events.Find({"", "", "", {}}, afterUnload).empty());
}

TEST_F(HospitalWardSceneTest, APlaythroughWithoutStorySceneFailsTheWardsStartAndPlaysNothing) {
    // VisitWard is not used, since this ward never asks for the hub and so never unloads; a fixed
    // run gives the start time to fail.
    application->playthrough->current = Playthrough::TutorialComplete;
    const Kavu::Platform::DI::ParentOverride parent(application);
    Engine().BuildScene(std::string(Kavu::Content::Scenes::HospitalWardSceneName),
                        Kavu::Content::Scenes::BuildHospitalWardScene);
    RunFor(3000);
    ExpectErrorLine("No implementation for key");
    ExpectNotLogged({"tween", "*/FadingScreen", "FadeTo", {}});
    ExpectNotLogged({"fake", "SceneLoader", "", {}});
}

}  // namespace
