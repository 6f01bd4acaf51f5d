/*
 * Checks the life of a video player's preparation: when it becomes ready, what undoes it, and what
 * happens if its scene is unloaded meanwhile. Preparing takes effect only as frames run, so the
 * tests alternate calls on the player with RunFrames and read the flags in between. The last test
 * covers the recorded switching of a light and uses the player's object just as a parent.
 */
#include "platform/ui/VideoPlayer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/async/Waits.h"
#include "platform/engine/Light.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;
namespace UI = Kavu::Platform::UI;

class VideoPlayerTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        player = Engine().CreateScene("Hub")->CreateChild("Screen")->AddComponent<UI::VideoPlayer>();
    }

    std::shared_ptr<UI::VideoPlayer> player;
    std::shared_ptr<const UI::VideoClip> news = std::make_shared<UI::VideoClip>(UI::VideoClip{"News"});
    std::shared_ptr<const UI::VideoClip> noise = std::make_shared<UI::VideoClip>(UI::VideoClip{"Noise"});
};

// The coroutine takes the player by value, so its frame owns a reference for as long as the wait
// lasts. The lambda refers to that parameter, not to the caller's variable, and stays valid across
// the suspension.
Async::Task<> AwaitPrepared(std::shared_ptr<UI::VideoPlayer> player) {
    auto prepared = Async::WaitUntil([&player] { return player->IsPrepared(); });
    co_await prepared;
}

TEST_F(VideoPlayerTest, IsPreparedInTheLateStepOfTheNextFrameSoAnUpdateWaitSeesItOneFrameLater) {
    RunFrames(1);
    player->SetClip(news);
    player->Prepare();
    const auto startFrame = Engine().Frame();
    auto wait = AwaitPrepared(player);
    EXPECT_FALSE(player->IsPrepared());

    // The wait polls before the late step of the same frame sets the flag. After this frame the
    // player is ready but the wait still pending; the next poll completes it, at startFrame + 2.
    RunFrames(1);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_FALSE(wait.IsCompleted());
    RunFrames(1);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_EQ(Engine().Frame(), startFrame + 2);

    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    const auto path = player->SceneObject().Path();
    ExpectSequence({{"object", path, "VideoClip", {{"clip", "News"}}},
                    {"object", path, "VideoPrepare", {{"clip", "News"}}},
                    {"object", path, "VideoPrepared", {{"clip", "News"}}},
                    {"object", path, "VideoPlay", {{"clip", "News"}}}});
}

TEST_F(VideoPlayerTest, ANewClipOrAStopUndoesThePreparationAndNoClipPreparesNothing) {
    // With no clip set, Prepare does nothing that later frames could finish.
    player->Prepare();
    RunFrames(2);
    EXPECT_FALSE(player->IsPrepared());

    player->SetClip(news);
    player->Prepare();
    // Changing the clip drops the running preparation of the old one, and the new clip is not
    // prepared by itself: it needs its own Prepare call below.
    player->SetClip(noise);
    RunFrames(2);
    EXPECT_FALSE(player->IsPrepared()) << "the clip changed while its preparation ran";

    player->Prepare();
    RunFrames(1);
    ASSERT_TRUE(player->IsPrepared());
    player->Prepare();
    EXPECT_TRUE(player->IsPrepared()) << "preparing a prepared clip again keeps it ready";
    player->Play();
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
    ExpectLogged({"object", player->SceneObject().Path(), "VideoStop", {{"clip", "Noise"}}});
}

TEST_F(VideoPlayerTest, APlayerUnloadedWhilePreparingIsDroppedQuietly) {
    player->SetClip(news);
    player->Prepare();
    Engine().UnloadScene(Engine().FindScene("Hub"));
    RunFrames(3);
    // The test's own shared pointer keeps the component readable after its scene has gone.
    EXPECT_FALSE(player->IsPrepared());
    ExpectNotLogged({"object", "", "VideoPrepared", {}});
}

TEST_F(VideoPlayerTest, ALightKeepsAndRecordsItsSwitch) {
    auto light = player->SceneObject().CreateChild("Lamp")->AddComponent<Eng::Light>();
    // A light starts enabled, so switching it off first makes both writes real changes.
    EXPECT_TRUE(light->Enabled());
    light->SetEnabled(false);
    EXPECT_FALSE(light->Enabled());
    light->SetEnabled(true);
    const auto path = light->SceneObject().Path();
    ExpectSequence({{"object", path, "LightOff", {}}, {"object", path, "LightOn", {}}});
}

}  // namespace
