/*
 * Drives the player presenter through fake events and watches what it does to the cameras, the tap
 * source and the skin. SetUp builds the presenter from the fakes, and StartAsync must run before
 * it reacts to any event. Tests then raise mode or bar events by hand and look at the tap flag or
 * count the camera calls in the engine's record. The skin task stays pending until a test or
 * TearDown completes it, so most tests run with the start still unfinished.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/episodes/configs/base/IEpisodeSkin.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "persons/player/PlayerPresenter.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/Injection.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Event.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"
#include "tests/support/fakes/RecordingPlayerServices.h"

namespace Kavu::Testing {
namespace {

namespace Gameplay = Brask::Gameplay;
namespace Pendulum = Brask::Gameplay::Timings::Pendulum;
namespace Episodes = Brask::Application::Episodes;
namespace Players = Brask::Gameplay::Items::Persons::Players;
using Gameplay::GameplayMode;
using Pendulum::PendulumMode;
using Pendulum::Timings::Timing;
using Platform::Async::CompletionSource;
using Platform::Async::Task;
using Platform::Engine::NotImplementedError;

// Breaks the build if the constructor and its Inject list drift apart.
static_assert(Platform::DI::Detail::ConstructibleFrom<Players::PlayerPresenter>(Players::PlayerPresenter::Inject{}));

class FakeModeProvider : public virtual Gameplay::IGameplayModeProvider, public virtual Platform::Engine::Managed {
public:
    // Does not follow the modes a test raises; a new mode is carried only by the argument of
    // modeChanged.
    Gameplay::GameplayMode GameplayMode() const override { return Gameplay::GameplayMode::None; }
    Platform::Engine::EventView<Gameplay::GameplayMode> ModeChanged() override {
        return Platform::Engine::EventView(modeChanged);
    }
    // Neither setter raises modeChanged, so mode events come from the test alone.
    void SetFightingMode() override {}
    void SetRunnerMode() override {}

    Platform::Engine::Event<Gameplay::GameplayMode> modeChanged;
};

class FakeTapSource : public virtual Gameplay::Timings::Input::Controllers::IUserInputController,
                      public virtual Platform::Engine::Managed {
public:
    // Enabled state is a plain public flag, so a test can preset it and then see whether the
    // presenter changed it.
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Platform::Engine::EventView<> ButtonClicked() override { return Platform::Engine::EventView(_clicked); }
    std::string TapPath() const override { return {}; }

    bool enabled = false;

private:
    Platform::Engine::Event<> _clicked;
};

// Only the bar's start and stop are heard by the presenter.
class FakeLauncher : public virtual Pendulum::Launchers::IPendulumLauncher, public virtual Platform::Engine::Managed {
public:
    // Members the presenter is not expected to call throw instead of returning a default, so an
    // unexpected call shows up as an error.
    void SlowMotion(std::int32_t) override { throw NotImplementedError(); }
    void FinishSlowMotion() override { throw NotImplementedError(); }
    Task<> AwaitPerfectAsync() override { throw NotImplementedError(); }
    Task<> AwaitFinishAsync() override { throw NotImplementedError(); }
    // This view and PeriodCompleted may be subscribed to without an error, but their events are
    // private and not raised here.
    Platform::Engine::EventView<std::int32_t> Changed() override { return Platform::Engine::EventView(_changed); }
    Platform::Engine::EventView<> PeriodCompleted() override { return Platform::Engine::EventView(_completed); }
    Platform::Engine::EventView<Timing> Stopped() override { return Platform::Engine::EventView(stopped); }
    bool IsStarted() const override { throw NotImplementedError(); }
    void Stop() override { throw NotImplementedError(); }
    Platform::Engine::EventView<PendulumMode> Started() override { return Platform::Engine::EventView(started); }
    const std::vector<Pendulum::Timings::TimingPercent>& PendulumTimings() const override {
        throw NotImplementedError();
    }
    PendulumMode Mode() const override { throw NotImplementedError(); }
    Task<Timing> StartAsync(Pendulum::PendulumKind, bool) override { throw NotImplementedError(); }

    Platform::Engine::Event<PendulumMode> started;
    Platform::Engine::Event<Timing> stopped;

private:
    Platform::Engine::Event<std::int32_t> _changed;
    Platform::Engine::Event<> _completed;
};

// The episode decides which skin its player wears; this one only remembers whom it was asked to dress.
class FakeEpisodeManager : public virtual Episodes::Managers::IEpisodeManager,
                           public virtual Episodes::Configs::Base::IEpisodeSkin,
                           public virtual Platform::Engine::Managed {
public:
    void SelectNextEpisode() override { throw NotImplementedError(); }
    // Loading and selecting episodes throw, which leaves ApplySkinAsync as the one call on this
    // fake that succeeds.
    Task<> LoadEpisodeGameplayAsync(Episodes::Configs::Base::EpisodeKind) override { throw NotImplementedError(); }
    std::shared_ptr<Episodes::Built::IBuiltEpisode> GetBuiltEpisode() const override { throw NotImplementedError(); }
    // The request is noted before the task is returned, so a test can see who was dressed while
    // the skin is still being put on.
    Task<> ApplySkinAsync(std::shared_ptr<Players::Skins::IPlayerSkinPresenter> skinPresenter) override {
        dressed.push_back(std::move(skinPresenter));
        return applied.GetTask();
    }

    std::vector<std::shared_ptr<Players::Skins::IPlayerSkinPresenter>> dressed;
    CompletionSource<> applied;
};

class FakeSkinPresenter : public virtual Players::Skins::IPlayerSkinPresenter,
                          public virtual Platform::Engine::Managed {
public:
    // Both methods throw: the presenter is meant to hand this object to the episode, not to choose
    // a skin itself.
    Task<> ApplyHospitalStreetSkinAsync() override { throw NotImplementedError(); }
    Task<> ApplyGameplaySkinAsync() override { throw NotImplementedError(); }
};

class PlayerPresenterTest : public EngineFixture {
protected:
    // The fakes are member initialisers and exist before this runs; the presenter is built only
    // after the base fixture has set itself up.
    void SetUp() override {
        EngineFixture::SetUp();
        presenter = std::make_shared<Players::PlayerPresenter>(
            cameras, modes, tapSource, launcher,
            Platform::DI::Func<Episodes::Managers::IEpisodeManager>(
                [weak = std::weak_ptr(episodeManager)] { return weak.lock(); }),
            skinPresenter);
    }

    // Ends a skin task that is still pending before the base fixture is torn down, so no start is
    // left suspended past the test. The Try form is needed because one test has already completed
    // the source itself.
    void TearDown() override {
        episodeManager->applied.TrySetResult();
        EngineFixture::TearDown();
    }

    // Drops the task, since the skin is not completed here and waiting for it would not end. The
    // event tests need only the part of the start that runs before that wait.
    void Start() { presenter->StartAsync({}).Forget(); }

    // Gives a running total and not a yes or no, so a test can also notice one camera call too
    // many.
    std::size_t RunCameras() {
        return Engine()
            .Events()
            .Find({.channel = "animator", .subject = "Cameras", .verb = "SetRunCamera", .fields = {}})
            .size();
    }

    std::shared_ptr<PlayerAnimation::RecordingCameras> cameras = std::make_shared<PlayerAnimation::RecordingCameras>();
    std::shared_ptr<FakeModeProvider> modes = std::make_shared<FakeModeProvider>();
    std::shared_ptr<FakeTapSource> tapSource = std::make_shared<FakeTapSource>();
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    std::shared_ptr<FakeEpisodeManager> episodeManager = std::make_shared<FakeEpisodeManager>();
    std::shared_ptr<FakeSkinPresenter> skinPresenter = std::make_shared<FakeSkinPresenter>();
    // Left empty until SetUp, because it needs the other members as constructor arguments.
    std::shared_ptr<Players::PlayerPresenter> presenter;
};

// Raises the same two events before the start and after disposal. Runner would add a camera call
// and Visible would enable taps, so a zero count and a false flag show that neither was heard.
TEST_F(PlayerPresenterTest, ItHearsNothingBeforeItsStartAndNothingOnceDisposed) {
    modes->modeChanged.Raise(GameplayMode::Runner);
    launcher->started.Raise(PendulumMode::Visible);
    EXPECT_EQ(RunCameras(), 0u);
    EXPECT_FALSE(tapSource->enabled);

    Start();
    // Disposal comes while the skin task is still pending, so the subscriptions must go even
    // though the start has not finished.
    presenter->Dispose();
    modes->modeChanged.Raise(GameplayMode::Runner);
    launcher->started.Raise(PendulumMode::Visible);
    EXPECT_EQ(RunCameras(), 0u);
    EXPECT_FALSE(tapSource->enabled);
}

TEST_F(PlayerPresenterTest, ItsStartDressesThePlayerAsTheEpisodeSaysAndEndsWhenTheSkinIsOn) {
    // Keeps the task instead of using Start(), because its completion is what this test checks.
    const auto started = presenter->StartAsync({});
    // ASSERT stops the test here if nobody was dressed; the next line would otherwise index an
    // empty vector.
    ASSERT_EQ(episodeManager->dressed.size(), 1u);
    EXPECT_TRUE(Platform::Engine::SameObject(episodeManager->dressed[0], skinPresenter));
    // The start has to wait for the skin: `applied` is not completed until the next line.
    EXPECT_FALSE(started.IsCompleted());
    episodeManager->applied.TrySetResult();
    EXPECT_TRUE(started.IsCompletedSuccessfully());
}

TEST_F(PlayerPresenterTest, TapsGoThroughOnlyWhileAShownBarRuns) {
    Start();
    // Each row presets the flag to the opposite of the expected result, so a handler that does
    // nothing fails every row.
    struct Row {
        PendulumMode mode;
        bool enabledBefore;
        bool enabledAfter;
    };
    for (const auto& row :
         std::vector<Row>{{.mode = PendulumMode::Visible, .enabledBefore = false, .enabledAfter = true},
                          {.mode = PendulumMode::Invisible, .enabledBefore = true, .enabledAfter = false},
                          {.mode = PendulumMode::None, .enabledBefore = true, .enabledAfter = false}}) {
        SCOPED_TRACE(Platform::Text::EnumName(row.mode));
        tapSource->enabled = row.enabledBefore;
        launcher->started.Raise(row.mode);
        EXPECT_EQ(tapSource->enabled, row.enabledAfter);
    }
    for (const auto timing : {Timing::Bad, Timing::Normal, Timing::Perfect}) {
        SCOPED_TRACE(Platform::Text::EnumName(timing));
        // Turns taps on again before each stop. Otherwise the flag would still be false from the
        // previous round and the check would prove nothing.
        launcher->started.Raise(PendulumMode::Visible);
        launcher->stopped.Raise(timing);
        EXPECT_FALSE(tapSource->enabled);
    }
}

TEST_F(PlayerPresenterTest, RunningBringsBackTheRunCameraFightingChangesNothingAndAnyOtherModeIsRefused) {
    Start();
    // Fighting is accepted without an error and leaves the camera count at 0.
    modes->modeChanged.Raise(GameplayMode::Fighting);
    EXPECT_EQ(RunCameras(), 0u);
    modes->modeChanged.Raise(GameplayMode::Runner);
    EXPECT_EQ(RunCameras(), 1u);

    // Covers a named mode that is not supported and a number outside the named values. The latter
    // is expected to be reported as its digits, "99".
    for (const auto& [mode, text] : std::vector<std::pair<GameplayMode, std::string>>{
             {GameplayMode::None, "None"}, {static_cast<GameplayMode>(99), "99"}}) {
        SCOPED_TRACE(text);
        // The exception has to travel out of Raise to whoever raised the event. The mode is copied
        // into the capture by name because compilers differ in letting a lambda capture a
        // structured binding directly.
        const auto data = ExpectKavuException([&, mode = mode] { modes->modeChanged.Raise(mode); },
                                              "Unknown gameplay mode.", {"gameplayMode"});
        EXPECT_EQ(DataValue(data, "gameplayMode"), text);
    }
    // Still the single call made for Runner, so neither refused mode touched the camera.
    EXPECT_EQ(RunCameras(), 1u);
}

}  // namespace
}  // namespace Kavu::Testing
