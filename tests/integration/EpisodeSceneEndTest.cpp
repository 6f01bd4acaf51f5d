#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/providers/AudioSettings.h"
#include "app/audio/providers/AudioSettingsProvider.h"
#include "app/progresses/audio/AudioSettingsProgress.h"
#include "content/scenes/GameplayScene.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "platform/async/AsyncQueue.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "tests/integration/PlayerApplicationStandIn.h"
#include "tests/integration/WallRun.h"
#include "timing/pendulum/launchers/IPendulumLauncher.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace WallRun = Kavu::Testing::Integration::WallRun;

// The player's run to the wall in an engine of its own, built from nothing, so that a case can end the engine
// itself. Every error line, those the engine's own destruction writes included, lands in `errors`, which outlives
// the engine.
class WallRunEngine {
public:
    // `tapUs`: when the player taps the wall's bar, 0 for never.
    explicit WallRunEngine(std::int64_t tapUs) : _engine(std::make_unique<Eng::HeadlessEngine>(Eng::EngineOptions{})) {
        const auto errors = this->errors;
        Eng::Log::MessageLogged().Subscribe([errors](const std::string& text, const std::string&, Eng::LogLevel level) {
            if (level == Eng::LogLevel::Error) {
                errors->push_back(text);
            }
        });
        Kavu::Brask::Application::Audio::Providers::AudioSettings::SetAudioSettingsProvider(
            std::make_shared<Kavu::Brask::Application::Audio::Providers::AudioSettingsProvider>(
                Kavu::Brask::Application::Progresses::Audio::AudioSettingsProgress(50, 80)));
        application = WallRun::AddApplication(*_engine->CreateScene("Level"));
        gameplayScope = WallRun::ComposeScene(application);
        if (tapUs > 0) {
            Eng::Input::ClickAt(tapUs, WallRun::TapZonePath);
        }
    }

    Eng::HeadlessEngine& Engine() { return *_engine; }

    void StepTo(std::int64_t frame) {
        while (_engine->Frame() < frame) {
            _engine->Step();
        }
    }

    std::shared_ptr<Eng::Scene> EpisodeScene() const { return _engine->FindScene(Kavu::Content::Scenes::GameplaySceneName); }

    // Unloads the episode scene unless its own end has done so already.
    void UnloadScene() {
        if (const auto scene = EpisodeScene()) {
            _engine->UnloadScene(scene);
        }
    }

    // Destroys the engine with everything in it, as the host does when it stops.
    void Stop() {
        gameplayScope.reset();
        application.reset();
        _engine.reset();
    }

    std::shared_ptr<std::vector<std::string>> errors = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Kavu::Testing::Integration::PlayerApplicationStandIn> application;
    std::shared_ptr<Kavu::Brask::Gameplay::Installations::GameplayScope> gameplayScope;

private:
    std::unique_ptr<Eng::HeadlessEngine> _engine;
};

// Every frame of the intro and the run-up, then every 25th to well past the wall's award.
std::vector<std::int64_t> EndFrames() {
    std::vector<std::int64_t> frames;
    for (std::int64_t frame = 0; frame <= 300; ++frame) {
        frames.push_back(frame);
    }
    for (std::int64_t frame = 325; frame <= 1500; frame += 25) {
        frames.push_back(frame);
    }
    return frames;
}

// Far enough for anything an ended scene could still have had pending to show.
constexpr std::int64_t LastFrame = 1800;

class EpisodeSceneEndTest : public ::testing::Test {
protected:
    // One run to the end, tapping nothing, finds when the wall's bar starts; the runs of the cases tap it flawlessly
    // then, as the player-run test does, so that they pass the wall and score it.
    static void SetUpTestSuite() {
        WallRunEngine probe(0);
        const auto launcher = WallRun::PlayerSpawnerScope(probe.gameplayScope)
                                  ->Resolve<Kavu::Brask::Gameplay::Timings::Pendulum::Launchers::IPendulumLauncher>();
        while (!launcher->IsStarted() && probe.Engine().Frame() < LastFrame) {
            probe.Engine().Step();
        }
        tapUs = probe.Engine().NowUs() + 1'700'000;
        probe.Stop();
    }

    static std::int64_t tapUs;
};

std::int64_t EpisodeSceneEndTest::tapUs = 0;

// The path's check point ends the episode as the one of every played episode does: its reaction replaces the scene,
// and nothing of the scene runs on. The player never stands past the last item of its path.
TEST_F(EpisodeSceneEndTest, ThePlayerRunsToTheEndOfItsPathWhereTheEpisodeEndsWithoutAnErrorLine) {
    ASSERT_GT(tapUs, 0) << "the bar never started";
    WallRunEngine run(tapUs);
    while (run.EpisodeScene() && run.Engine().Frame() < LastFrame) {
        run.Engine().Step();
    }
    EXPECT_EQ(run.EpisodeScene(), nullptr) << "the episode did not end";
    EXPECT_EQ(run.application->score->Score(), 200) << "the wall passed and scored";
    run.StepTo(run.Engine().Frame() + 2);
    EXPECT_EQ(run.Engine().AsyncQueue().PendingWaits(), 0u) << "the ended scene still waits";
    run.StepTo(LastFrame);
    run.Stop();
    EXPECT_EQ(*run.errors, std::vector<std::string>{});
}

TEST_F(EpisodeSceneEndTest, StoppingTheEngineAtAnyFrameOfTheRunWritesNoErrorLine) {
    for (const auto frame : EndFrames()) {
        WallRunEngine run(tapUs);
        run.StepTo(frame);
        run.Stop();
        EXPECT_EQ(*run.errors, std::vector<std::string>{}) << "stopped at frame " << frame;
    }
}

TEST_F(EpisodeSceneEndTest, UnloadingTheSceneAtAnyFrameOfTheRunEndsEverythingItStarted) {
    for (const auto frame : EndFrames()) {
        WallRunEngine run(tapUs);
        run.StepTo(frame);
        run.UnloadScene();
        // Cancellations reach their waits in the next update phase.
        run.StepTo(frame + 2);
        EXPECT_EQ(run.Engine().AsyncQueue().PendingWaits(), 0u) << "unloaded at frame " << frame;
        run.StepTo(LastFrame);
        run.Stop();
        EXPECT_EQ(*run.errors, std::vector<std::string>{}) << "unloaded at frame " << frame;
    }
}

}  // namespace
