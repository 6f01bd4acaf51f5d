/*
 * Runs the game-over flow from its music to the scene it loads and checks which way it goes. The
 * tutorial flag, a due interstitial and the player's answer choose between replaying the episode
 * and going to the hub, and both wait for the fade to end. The music works as a separate clock:
 * when its clip ends or its object is destroyed, the score and the run's keys are lost, whether or
 * not the question has been answered. Tests set the flags on the fakes before calling Show and
 * read the results from the event log.
 */
#include "gameplay/scene/game_over/GameOverPresenter.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/audio/music/MusicController.h"
#include "app/scores/ScoreProvider.h"
#include "platform/engine/SceneObject.h"
#include "tests/app/WidgetFixture.h"
#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/support/fakes/RecordingSceneLoader.h"

namespace Kavu::Brask::Gameplay::GameOver {
namespace {

namespace Fakes = Kavu::Testing::SceneFakes;
using Application::Audio::Music::MusicKind;
using Fakes::Call;

// The game over over a real music channel, whose game-over clip lasts 5 s, and fakes of everything else.
class GameOverPresenterTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        score = std::make_shared<Application::Scores::ScoreProvider>(500);
        // The score provider is a production class, so its loss is copied into the event log,
        // where its order against the fakes' calls can be checked.
        score->Lost().Subscribe([](std::int32_t lost) {
            Fakes::Record("ScoreProvider", "Lost", {{"amount", std::to_string(lost)}});
        });
    }

    // An answer still open at the end is cancelled, as the real screen cancels it with its scene.
    void TearDown() override {
        // This comes before the base teardown so that a waiting flow ends while the engine is
        // still up. An answer already given stays as it is.
        screen->answer.TrySetCanceled();
        WidgetFixture::TearDown();
    }

    // The music object is built on the first call and kept, while every call makes a new
    // presenter. withGameOverClip is read only while the music is built, so it has to be set
    // before the first call.
    Platform::Async::Task<> Show() {
        if (!music) {
            musicObject = scene->CreateChild("Music");
            AddSpeaker(*musicObject, AudioKind::Music);
            music = musicObject->AddComponent<Application::Audio::Music::MusicController>(
                [this](Application::Audio::Music::MusicController& controller) {
                    if (withGameOverClip) {
                        controller._audioItemControllers.emplace_back(MusicKind::GameOver, MakeClip("GameOver", 5.0f));
                    }
                });
        }
        // The lambdas read the fixture's fields when the presenter asks for them, whereas the
        // screen is handed over here. A test that wants a fresh screen must therefore replace it
        // before calling Show.
        presenter = std::make_shared<GameOverPresenter>(
            Platform::DI::Func<Application::Episodes::Configs::Base::IEpisodeLoader>([this] { return loader; }), screen,
            fading, Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>([this] { return manager; }),
            ads, sceneLoader, music, Platform::DI::Func<Application::Scores::IScoreProvider>([this] { return score; }));
        return presenter->ShowAsync();
    }

    bool withGameOverClip = true;
    std::shared_ptr<Platform::Engine::SceneObject> musicObject;
    std::shared_ptr<Application::Audio::Music::MusicController> music;
    std::shared_ptr<Application::Scores::ScoreProvider> score;
    std::shared_ptr<Fakes::EpisodeLoader> loader = std::make_shared<Fakes::EpisodeLoader>();
    std::shared_ptr<Fakes::GameOverScreen> screen = std::make_shared<Fakes::GameOverScreen>();
    std::shared_ptr<Fakes::FadingScreen> fading = std::make_shared<Fakes::FadingScreen>();
    std::shared_ptr<Fakes::EpisodeManager> manager = std::make_shared<Fakes::EpisodeManager>();
    std::shared_ptr<Fakes::AdsScheduler> ads = std::make_shared<Fakes::AdsScheduler>();
    std::shared_ptr<Kavu::Testing::RecordingSceneLoader> sceneLoader =
        std::make_shared<Kavu::Testing::RecordingSceneLoader>();
    std::shared_ptr<GameOverPresenter> presenter;
};

TEST_F(GameOverPresenterTest, TheTutorialReplaysAfterTheFadeWithoutCountingOrAsking) {
    manager->isTutorial = true;
    const auto task = Show();
    Await(task);

    ExpectLogged({"audio", "*/Music", "Play", {{"clip", "GameOver"}}});
    // ShowAsyncDone marks the end of the fade, so a load begun while the fade is still running
    // would break this order.
    ExpectSequence({Call("FadingScreen", "ShowAsyncDone"), Call("EpisodeLoader", "LoadEpisodeAsync")});
    ExpectNotLogged(Call("AdsScheduler", "CountDeathsSinceInt"));
    ExpectNotLogged(Call("GameOverScreen", "AwaitReplayAsync"));
}

TEST_F(GameOverPresenterTest, ADueInterstitialTakesThePlayerToTheHubWithoutAsking) {
    ads->intDue = true;
    Await(Show());

    // The death is counted before the fade, and the due interstitial alone sends the flow to the
    // hub.
    ExpectSequence({Call("AdsScheduler", "CountDeathsSinceInt"),
                    Call("FadingScreen", "ShowAsyncDone"),
                    {"scene", "SceneLoader", "LoadSafeSpaceAsync", {}}});
    ExpectNotLogged(Call("GameOverScreen", "AwaitReplayAsync"));
}

TEST_F(GameOverPresenterTest, TheAnswerDecidesAfterTheFade) {
    for (const bool replay : {true, false}) {
        SCOPED_TRACE(replay);
        const auto mark = Engine().Events().Mark();
        // An answer can be settled only once. Reusing the first screen would keep its true and
        // make the second pass replay as well.
        screen = std::make_shared<Fakes::GameOverScreen>();
        const auto task = Show();
        ExpectLogged(Call("GameOverScreen", "AwaitReplayAsync"));
        RunFor(300);
        screen->answer.TrySetResult(replay);
        Await(task);

        // Searching from the mark leaves out the first pass, so a replay gives one load and no
        // hub, and a refusal gives the reverse.
        const auto loads = Engine().Events().Find(Call("EpisodeLoader", "LoadEpisodeAsync"), mark);
        const auto hubs = Engine().Events().Find({"scene", "SceneLoader", "LoadSafeSpaceAsync", {}}, mark);
        EXPECT_EQ(loads.size(), replay ? 1u : 0u);
        EXPECT_EQ(hubs.size(), replay ? 0u : 1u);
        ExpectSequence({Call("FadingScreen", "ShowAsyncDone"),
                        replay ? Call("EpisodeLoader", "LoadEpisodeAsync")
                               : Platform::Engine::LogQuery{"scene", "SceneLoader", "LoadSafeSpaceAsync", {}}});
    }
}

TEST_F(GameOverPresenterTest, TheMusicEndingWhileTheQuestionIsOpenLosesTheScoreAndTheRunsKeys) {
    const auto task = Show();
    // 4.9 s is just inside the 5 s clip, and the next 0.2 s leads to 5.1 s, just past its end.
    // That ties the loss to the length of the clip.
    RunFor(4900);
    ExpectNotLogged(Call("ScoreProvider", "Lost"));
    RunFor(200);

    ExpectSequence({Call("ScoreProvider", "Lost", {{"amount", "500"}}), Call("EpisodeManager", "Loose")});
    EXPECT_EQ(score->Score(), 0);
    // Losing the score does not settle the question. The flow still waits for an answer, and
    // TearDown cancels it.
    EXPECT_FALSE(task.IsCompleted());
}

// A replay that leaves the scene before the music is over starts without the dead run's score and keys.
TEST_F(GameOverPresenterTest, LeavingTheSceneBeforeTheMusicEndsLosesTheScoreAndTheRunsKeysThen) {
    const auto task = Show();
    RunFor(3000);
    ExpectNotLogged(Call("ScoreProvider", "Lost"));
    // At 3 s the clip is still playing, so it is the destruction that ends the wait for the music.
    // The frame after it gives the loss a chance to run.
    Platform::Engine::Destroy(musicObject);
    RunFrames(1);

    ExpectSequence({Call("ScoreProvider", "Lost", {{"amount", "500"}}), Call("EpisodeManager", "Loose")});
    EXPECT_EQ(score->Score(), 0);
    // Reaches 6 s, beyond the point where the clip would have ended, to show that the loss is not
    // applied a second time.
    RunFor(3000);
    EXPECT_EQ(Engine().Events().Find(Call("EpisodeManager", "Loose")).size(), 1u);
}

TEST_F(GameOverPresenterTest, AMissingGameOverClipEndsTheFlowAtOnce) {
    withGameOverClip = false;
    auto task = Show();
    // No time has run since Show, so the missing clip is found before the first wait and the task
    // comes back already faulted.
    ASSERT_TRUE(task.IsFaulted());
    task.Forget();

    ExpectErrorLine("Audio clip for kind not found");
    // Six seconds is longer than the clip would have lasted, so a late question, fade or loss
    // would have shown by now.
    RunFor(6000);
    ExpectNotLogged(Call("GameOverScreen", "AwaitReplayAsync"));
    ExpectNotLogged(Call("FadingScreen", "ShowAsync"));
    ExpectNotLogged(Call("ScoreProvider", "Lost"));
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay::GameOver
