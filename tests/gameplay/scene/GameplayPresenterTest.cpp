/*
 * Drives the start of an episode and the handling of the player's death through fakes, and reads
 * the order of calls from the engine's event log. The start plays the music, spawns the player,
 * waits for the camera, logs the episode and sets off the spawning along the path. A death after
 * that is logged and cuts the input at once, and one second later the game over is shown unless
 * the scope has been cancelled. A test has to complete the camera's done source, or the start
 * never gets past the camera.
 */
#include "gameplay/scene/GameplayPresenter.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/episodes/playthrough/PlaythroughProvider.h"
#include "app/progresses/playthroughs/PlaythroughProgress.h"
#include "core/utils/logs/KavuException.h"
#include "platform/async/Cancellation.h"
#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Gameplay {
namespace {

namespace Fakes = Kavu::Testing::SceneFakes;
using Application::Episodes::Playthrough::Playthrough;
using Application::Episodes::Playthrough::TeleportKind;
using Fakes::Call;

class GameplayPresenterTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The spawner gives out this same player, so calling Die in a test reaches the object that
        // the presenter got from the spawn.
        spawner->player = player;
    }

    // The default is a finished tutorial because a death then changes the teleport kind, while
    // with None it does not. The kind starts as Normal so that the change is visible, and the
    // provider is kept in a field so that tests can read it afterwards.
    std::shared_ptr<GameplayPresenter> MakePresenter(Playthrough playthrough = Playthrough::TutorialComplete) {
        playthroughProvider = std::make_shared<Application::Episodes::Playthrough::PlaythroughProvider>(
            Application::Progresses::Playthroughs::PlaythroughProgress(playthrough, TeleportKind::Normal));
        return std::make_shared<GameplayPresenter>(
            spawner, gameOver, input, cameraInitializer,
            Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider>(
                [this] { return playthroughProvider; }),
            music,
            Platform::DI::Func<Application::Analytics::Episodes::IEpisodeAnalyticsLogger>([this] { return analytics; }),
            Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>([this] { return episodeManager; }),
            scope.Token());
    }

    // Starts the episode and lets the camera start end.
    Platform::Async::Task<> Start(const std::shared_ptr<GameplayPresenter>& presenter) {
        auto task = presenter->StartAsync({});
        // Completing the source resumes the start at once, without a frame in between, so deaths
        // are already handled when this returns.
        cameraInitializer->done.TrySetResult();
        return task;
    }

    std::shared_ptr<Fakes::Player> player = std::make_shared<Fakes::Player>();
    std::shared_ptr<Fakes::Spawner> spawner = std::make_shared<Fakes::Spawner>();
    std::shared_ptr<Fakes::GameOverPresenter> gameOver = std::make_shared<Fakes::GameOverPresenter>();
    std::shared_ptr<Fakes::UserInputSubscriber> input = std::make_shared<Fakes::UserInputSubscriber>();
    std::shared_ptr<Fakes::CameraInitializer> cameraInitializer = std::make_shared<Fakes::CameraInitializer>();
    std::shared_ptr<Fakes::SoundController<Application::Audio::Music::MusicKind>> music =
        std::make_shared<Fakes::SoundController<Application::Audio::Music::MusicKind>>("Music");
    std::shared_ptr<Fakes::AnalyticsLogger> analytics = std::make_shared<Fakes::AnalyticsLogger>();
    std::shared_ptr<Fakes::EpisodeManager> episodeManager = std::make_shared<Fakes::EpisodeManager>();
    std::shared_ptr<Application::Episodes::Playthrough::PlaythroughProvider> playthroughProvider;
    // Its token is given to the presenter, so cancelling it stands for leaving the scene.
    Platform::Async::CancellationSource scope;
};

TEST_F(GameplayPresenterTest, StartsInOrderAndLeavesTheSpawnLoopRunning) {
    const auto presenter = MakePresenter();
    auto task = presenter->StartAsync({});
    // The camera start is awaited: a death before it ends is nobody's to handle yet.
    player->Die();
    ExpectNotLogged(Call("Analytics", "LogEpisodeStart"));
    cameraInitializer->done.TrySetResult();

    // The start completes without waiting for the spawning along the path, although that is the
    // last call it makes.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    ExpectSequence({Call("EpisodeManager", "PlayMusic"), Call("Spawner", "SpawnPlayerAsync"),
                    Call("CameraInitializer", "InitializeAsync"), Call("Analytics", "LogEpisodeStart"),
                    Call("Spawner", "SpawnAcrossPlayerPathAsync")});
    // Two seconds leave time for a death remembered from before the end of the start to show up,
    // and none may.
    RunFor(2000);
    ExpectNotLogged(Call("Analytics", "LogPlayerDied"));
}

TEST_F(GameplayPresenterTest, AFailedSpawnEndsTheStartThere) {
    spawner->failure = std::make_exception_ptr(Core::Utils::Logs::KavuException("SpawnPlayerAsync failed"));
    const auto presenter = MakePresenter();
    auto task = presenter->StartAsync({});
    ASSERT_TRUE(task.IsFaulted());
    // The container forgets its start entries.
    task.Forget();

    ExpectErrorLine("SpawnPlayerAsync failed");
    // Exactly one line, so the failure is not reported by the presenter and then again when the
    // task is dropped.
    EXPECT_TRUE(ErrorLines().size() == 1);
    // These three steps follow the spawn in the start order, so a failed spawn must leave all of
    // them undone.
    ExpectNotLogged(Call("CameraInitializer", "InitializeAsync"));
    ExpectNotLogged(Call("Analytics", "LogEpisodeStart"));
    ExpectNotLogged(Call("Spawner", "SpawnAcrossPlayerPathAsync"));
}

TEST_F(GameplayPresenterTest, ADeathCutsTheInputAtOnceAndShowsTheGameOverOneSecondLater) {
    const auto presenter = MakePresenter();
    auto task = Start(presenter);
    // Frames pass between the start and the death, so the frame number taken next belongs to the
    // death and not to the start.
    RunFrames(3);
    const auto deathFrame = Engine().Frame();
    player->Die();

    ExpectSequence({Call("Analytics", "LogPlayerDied"), Call("UserInputSubscriber", "Unsubscribe")});
    const auto unsubscribed = Engine().Events().Find(Call("UserInputSubscriber", "Unsubscribe"));
    ASSERT_EQ(unsubscribed.size(), 1u);
    // An equal frame number shows that the input is cut in the frame of the death, with no tick in
    // between.
    EXPECT_EQ(unsubscribed.front()->frame, deathFrame);
    EXPECT_EQ(playthroughProvider->TeleportKind(), TeleportKind::Bloody);

    // Brackets the pause: nothing is shown at 0.99 s, and the game over is there at 1.00 s.
    RunFor(990);
    ExpectNotLogged(Call("GameOverPresenter", "ShowAsync"));
    RunFor(10);
    ExpectLogged(Call("GameOverPresenter", "ShowAsync"));
}

TEST_F(GameplayPresenterTest, ADeathInAFreshGameLeavesTheArrivalAsItIs) {
    const auto presenter = MakePresenter(Playthrough::None);
    auto task = Start(presenter);
    player->Die();

    // The death itself is still handled. Only the teleport kind is left alone when the playthrough
    // is None.
    ExpectLogged(Call("Analytics", "LogPlayerDied"));
    EXPECT_EQ(playthroughProvider->TeleportKind(), TeleportKind::Normal);
}

TEST_F(GameplayPresenterTest, ASceneLeftDuringTheDeathPauseRunsNoGameOver) {
    const auto presenter = MakePresenter();
    auto task = Start(presenter);
    player->Die();
    RunFor(500);
    // Cancelled halfway through the one-second pause. The next second leads to 1.5 s, past the
    // moment when the game over would have been shown.
    scope.Cancel();
    RunFor(1000);

    ExpectNotLogged(Call("GameOverPresenter", "ShowAsync"));
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay
