/*
 * Checks how a level opens: which camera is set, when the player starts and when the fading screen
 * goes, for the tutorial and for other episodes. Fakes log their calls, and the tests compare the
 * order and, for the delayed tension sound, the time.
 */
#include "gameplay/cameras/GameplayCameraInitializer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/async/Cancellation.h"
#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/support/EngineFixture.h"

namespace Kavu::Brask::Gameplay::Cameras {
namespace {

namespace Fakes = Kavu::Testing::SceneFakes;
using Fakes::Call;

class GameplayCameraInitializerTest : public Kavu::Testing::EngineFixture {
protected:
    // The episode kind is set before the initializer is built, so it holds however early the
    // manager is asked for. The initializer is kept in a member because work of its own goes on
    // after the returned task has ended.
    Platform::Async::Task<> Initialize(bool tutorial) {
        manager->isTutorial = tutorial;
        initializer = std::make_shared<GameplayCameraInitializer>(
            cameras, Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>([this] { return manager; }),
            fading, Platform::DI::Func<Items::Persons::Players::IPlayer>([this] { return player; }), atmosphere,
            scope.Token());
        return initializer->InitializeAsync();
    }

    std::shared_ptr<Fakes::GameplayCameraPresenter> cameras = std::make_shared<Fakes::GameplayCameraPresenter>();
    std::shared_ptr<Fakes::EpisodeManager> manager = std::make_shared<Fakes::EpisodeManager>();
    std::shared_ptr<Fakes::FadingScreen> fading = std::make_shared<Fakes::FadingScreen>();
    std::shared_ptr<Fakes::Player> player = std::make_shared<Fakes::Player>();
    std::shared_ptr<Fakes::SoundController<Audio::AtmosphereSoundKind>> atmosphere =
        std::make_shared<Fakes::SoundController<Audio::AtmosphereSoundKind>>("Atmosphere");
    // Its token is what stops the tension sound when the scene is left.
    Platform::Async::CancellationSource scope;
    std::shared_ptr<GameplayCameraInitializer> initializer;
};

TEST_F(GameplayCameraInitializerTest, TheTutorialOpensOnTheIntroAndPlaysTheTensionAfterTheStandUp) {
    const auto done = Initialize(true);
    Await(done);
    ExpectSequence({Call("CameraPresenter", "SetIntroCameraAsync"), Call("Player", "PlayAsync"),
                    Call("FadingScreen", "HideAsync"), Call("FadingScreen", "HideAsyncDone"),
                    Call("Player", "AwaitStandUpNearStartPointAsync"), Call("Player", "StoodUp"),
                    Call("CameraPresenter", "SetRunDistantCamera")});
    // The task is already complete here: the tension is not part of it and follows on its own.
    ExpectNotLogged(Call("Atmosphere", "PlayAsync"));

    const auto stoodUp = Engine().NowUs();
    // 490 + 10 lands exactly on the half second, so a sound that came later would be missed by the
    // check.
    RunFor(490);
    ExpectNotLogged(Call("Atmosphere", "PlayAsync"));
    RunFor(10);
    ExpectLogged(Call("Atmosphere", "PlayAsync", {{"kind", "Tension"}, {"loop", "false"}}));
    EXPECT_EQ(Engine().NowUs() - stoodUp, 500'000);
    ExpectNotLogged(Call("Player", "RunAsync"));
}

TEST_F(GameplayCameraInitializerTest, OtherEpisodesOpenOnTheRunCameraWithTheCharacterRunning) {
    Await(Initialize(false));
    ExpectSequence({Call("CameraPresenter", "SetRunCameraAsync"), Call("Player", "PlayAsync"),
                    Call("Player", "RunAsync"), Call("FadingScreen", "HideAsync"),
                    Call("FadingScreen", "HideAsyncDone")});
    // Twice the tutorial's delay, enough for a tension sound to show up if one had been started.
    RunFor(1000);
    ExpectNotLogged(Call("Player", "AwaitStandUpNearStartPointAsync"));
    ExpectNotLogged(Call("CameraPresenter", "SetRunDistantCamera"));
    ExpectNotLogged(Call("Atmosphere", "PlayAsync"));
}

TEST_F(GameplayCameraInitializerTest, ASceneLeftBeforeTheTensionPlaysNoTension) {
    Await(Initialize(true));
    // Cancelled after the opening is complete but within the half second before the sound, the
    // stretch in which just the delayed part is left to stop.
    scope.Cancel();
    RunFor(1000);
    ExpectNotLogged(Call("Atmosphere", "PlayAsync"));
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay::Cameras
