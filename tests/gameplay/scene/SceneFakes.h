/*
 * Replaces the neighbours of the gameplay scene with objects whose timing a test controls. Some
 * calls hand back a finished task, some wait a fixed stretch of engine time, and others return the
 * task of a completion source that stays pending until it is completed. Record writes the log
 * entries and Call builds the matching query, so both have to use the same category, subject and
 * verb. Public fields are the knobs, and the fakes read them when a call arrives, so a test sets
 * them before the scene makes that call.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/ILosable.h"
#include "app/ads/schedulers/IAdsScheduler.h"
#include "app/analytics/episodes/IEpisodeAnalyticsLogger.h"
#include "app/audio/controllers/IAudioController.h"
#include "app/episodes/configs/base/IEpisodeAudio.h"
#include "app/episodes/configs/base/IEpisodeLoader.h"
#include "app/episodes/configs/base/INavigation.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "gameplay/cameras/ICameraInitializer.h"
#include "gameplay/cameras/IGameplayCameraPresenter.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/scene/game_over/IGameOverPresenter.h"
#include "gameplay/scene/game_over/IGameOverScreenController.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "gameplay/spawning/spawners/ISpawner.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/engine/Event.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Transform.h"
#include "platform/text/Enum.h"
#include "tests/support/stubs/PlayerStub.h"
#include "timing/input/IUserInputSubscriber.h"

// Fakes of the gameplay scene's neighbours. Each records its calls as `fake <Subject> <Call>` on the event log, so
// that a test reads the order of calls across all of them.
namespace Kavu::Testing::SceneFakes {

namespace App = Kavu::Brask::Application;
namespace Gameplay = Kavu::Brask::Gameplay;

// Writes to whichever engine is current at the moment of the call, so a fake has to be used while
// a headless engine is running.
inline void Record(const std::string& subject, const std::string& verb, Platform::Engine::LogFields fields = {}) {
    Platform::Engine::HeadlessEngine::Current().Record("fake", subject, verb, std::move(fields));
}

// Must keep the same "fake" category as Record, or queries built here would match none of the
// fakes' entries.
inline Platform::Engine::LogQuery Call(const std::string& subject, const std::string& verb,
                                       Platform::Engine::LogFields fields = {}) {
    return {"fake", subject, verb, std::move(fields)};
}

// A task that completes `ms` after the call, or at once for 0.
inline Platform::Async::Task<> After(std::int64_t ms) {
    // Negative times take this branch too, so neither they nor 0 reach Delay and no engine time
    // has to pass.
    if (ms <= 0) {
        co_return;
    }
    co_await Platform::Async::Delay(ms);
}

// One object answers for four interfaces, so a scene that asks for the manager, the navigation,
// the audio or the losable part can be given the same instance and the same state.
class EpisodeManager : public virtual App::Episodes::Managers::IEpisodeManager,
                       public virtual App::Episodes::Configs::Base::INavigation,
                       public virtual App::Episodes::Configs::Base::IEpisodeAudio,
                       public virtual App::ILosable,
                       public virtual Platform::Engine::Managed {
public:
    bool isTutorial = false;
    // What the spawner lays out; none unless a test runs the real spawner.
    std::shared_ptr<App::Episodes::Built::IBuiltEpisode> builtEpisode;

    void SelectNextEpisode() override {}
    Platform::Async::Task<> LoadEpisodeGameplayAsync(App::Episodes::Configs::Base::EpisodeKind) override {
        return Platform::Async::CompletedTask();
    }
    std::shared_ptr<App::Episodes::Built::IBuiltEpisode> GetBuiltEpisode() const override { return builtEpisode; }
    bool IsLast() const override { return false; }
    bool IsNextToLast() const override { return false; }
    bool IsTutorial() const override { return isTutorial; }
    void PlayContextMusic(
        std::shared_ptr<App::Audio::Controllers::IAudioController<App::Audio::Music::MusicKind>>) override {}
    void PlayMusic(std::shared_ptr<App::Audio::Controllers::IAudioController<App::Audio::Music::MusicKind>>) override {
        Record("EpisodeManager", "PlayMusic");
    }
    // Leaves a log entry and does not raise _lost, so code subscribed to Lost() is not called as a
    // result of this.
    void Loose() override { Record("EpisodeManager", "Loose"); }
    Platform::Engine::EventView<std::int32_t> Lost() override { return Platform::Engine::EventView(_lost); }

private:
    Platform::Engine::Event<std::int32_t> _lost;
};

class AnalyticsLogger : public virtual App::Analytics::Episodes::IEpisodeAnalyticsLogger,
                        public virtual Platform::Engine::Managed {
public:
    void LogEpisodeStart() override { Record("Analytics", "LogEpisodeStart"); }
    void LogEpisodeEnd() override { Record("Analytics", "LogEpisodeEnd"); }
    void LogEpisodeComplete() override { Record("Analytics", "LogEpisodeComplete"); }
    void LogPlayerDied() override { Record("Analytics", "LogPlayerDied"); }
};

// The player as the scene sees it: it dies when told, and its start calls end after scripted times. As the item a
// spawner makes, it stands at the start, placed at once, and passes no item while it lives, so a spawn loop waits
// in its step until the death.
class Player : public PlayerStub {
public:
    // Read when AwaitStandUpNearStartPointAsync is called; a later change does not affect a wait
    // already under way. With 0 the stand-up involves no delay.
    std::int64_t standUpMs = 2000;
    std::shared_ptr<Platform::Engine::Transform> target;

    Gameplay::Items::ItemKind ItemKind() const override { return Gameplay::Items::ItemKind::Player; }
    Platform::Async::Task<> AwaitPositionedAsync() override { return Platform::Async::CompletedTask(); }
    float Distance() const override { return 0.0F; }
    std::int32_t GroundLevel() const override { return 0; }
    Platform::Async::Task<std::shared_ptr<App::Scores::IAward>> AwaitNextItemPassedAsync() override {
        Record("Player", "AwaitNextItemPassedAsync");
        // shared_from_this needs the player to be owned by a shared_ptr already, so one built on
        // the stack cannot be used here. The result is turned into a weak_ptr for the wait, which
        // therefore does not keep the player alive.
        return PassAfterDeathAsync(std::dynamic_pointer_cast<Player>(shared_from_this()));
    }
    bool IsAlive() const override { return _alive; }
    Platform::Engine::EventView<> Died() override { return Platform::Engine::EventView(_died); }
    void Die() override {
        // The flag changes before the event is raised, so a handler of Died() that asks IsAlive()
        // already gets false. There is no guard against a second call, which raises the event
        // again.
        _alive = false;
        _died.Raise();
    }
    Platform::Async::Task<> PlayAsync() override {
        Record("Player", "PlayAsync");
        return Platform::Async::CompletedTask();
    }
    Platform::Async::Task<> RunAsync() override {
        Record("Player", "RunAsync");
        return Platform::Async::CompletedTask();
    }
    Platform::Async::Task<> AwaitStandUpNearStartPointAsync() override {
        Record("Player", "AwaitStandUpNearStartPointAsync");
        return StandUpAsync(standUpMs);
    }
    std::shared_ptr<Platform::Engine::Transform> CameraLookAtAndFollowTransform() const override { return target; }

private:
    // Static and given its time by value, so the coroutine does not touch the player after the
    // wait. The "StoodUp" entry marks the end of the wait, apart from the entry for the call, and
    // lets a test place other calls before or after it.
    static Platform::Async::Task<> StandUpAsync(std::int64_t ms) {
        co_await After(ms);
        Record("Player", "StoodUp");
    }
    // An engine wait, not a source of the player's own: the engine ends it with the test, so no step outlives it.
    static Platform::Async::Task<std::shared_ptr<App::Scores::IAward>> PassAfterDeathAsync(
        std::weak_ptr<Player> player) {
        // Named, not a temporary of the co_await: g++ 12 destroys such a temporary again when the await throws.
        const std::function<bool()> dead = [player] {
            const auto alive = player.lock();
            // A player that has been released counts as dead, otherwise the wait would go on with
            // nobody left to end it.
            return !alive || !alive->IsAlive();
        };
        co_await Platform::Async::WaitUntil(dead);
        // No award, because the wait ended by death and not by passing an item.
        co_return nullptr;
    }

    bool _alive = true;
    Platform::Engine::Event<> _died;
};

class Spawner : public virtual Gameplay::Spawning::Spawners::ISpawner, public virtual Platform::Engine::Managed {
public:
    std::shared_ptr<Gameplay::Items::Persons::Players::IPlayer> player;
    // When set, SpawnPlayerAsync hands back a failed task instead of throwing from the call
    // itself, so the error appears where the task is awaited. The call is logged in both cases.
    std::exception_ptr failure;

    Platform::Async::Task<std::shared_ptr<Gameplay::Items::Persons::Players::IPlayer>> SpawnPlayerAsync() override {
        Record("Spawner", "SpawnPlayerAsync");
        if (failure) {
            return Platform::Async::FromException<std::shared_ptr<Gameplay::Items::Persons::Players::IPlayer>>(failure);
        }
        return Platform::Async::FromResult(player);
    }
    Platform::Async::Task<> SpawnAcrossPlayerPathAsync(
        std::shared_ptr<Gameplay::Items::Persons::Players::IPlayer>) override {
        Record("Spawner", "SpawnAcrossPlayerPathAsync");
        // Nothing in this class completes _loop, so the task stays pending as a spawn loop does
        // during a run. A scene under test has to move on by some other signal, such as the
        // player's death.
        return _loop.GetTask();
    }

private:
    Platform::Async::CompletionSource<> _loop;
};

class CameraInitializer : public virtual Gameplay::Cameras::ICameraInitializer,
                          public virtual Platform::Engine::Managed {
public:
    // Completed by the test, which can thus hold the scene at camera initialization and look at
    // what has been called so far.
    Platform::Async::CompletionSource<> done;

    Platform::Async::Task<> InitializeAsync() override {
        Record("CameraInitializer", "InitializeAsync");
        return done.GetTask();
    }
};

class GameOverPresenter : public virtual Gameplay::GameOver::IGameOverPresenter,
                          public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> ShowAsync() override {
        Record("GameOverPresenter", "ShowAsync");
        return Platform::Async::CompletedTask();
    }
};

class UserInputSubscriber : public virtual Gameplay::Timings::Input::IUserInputSubscriber,
                            public virtual Platform::Engine::Managed {
public:
    // The handler is neither kept nor logged, so no input reaches it through this fake.
    void RegisterUserInputHandler(std::shared_ptr<Gameplay::Timings::Input::IUserInputHandler>) override {}
    void Unsubscribe() override { Record("UserInputSubscriber", "Unsubscribe"); }
};

// Each fade takes its 1 s.
class FadingScreen : public virtual Gameplay::UI::Fading::IFadingScreenController,
                     public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> ShowAsync() override { return Fade("ShowAsync"); }
    Platform::Async::Task<> HideAsync() override { return Fade("HideAsync"); }

private:
    // The verb is taken by value because it is used again after the wait, when the caller's string
    // may be gone. A show started at 0 ms logs "ShowAsync" then and "ShowAsyncDone" at 1000 ms.
    static Platform::Async::Task<> Fade(std::string verb) {
        Record("FadingScreen", verb);
        co_await After(1000);
        Record("FadingScreen", verb + "Done");
    }
};

class GameOverScreen : public virtual Gameplay::GameOver::IGameOverScreenController,
                       public virtual Platform::Engine::Managed {
public:
    // The test sets the player's reply here. There is one source for the object's whole life, so
    // repeated calls to AwaitReplayAsync share a single answer; a second, different reply needs a
    // new source.
    Platform::Async::CompletionSource<bool> answer;

    Platform::Async::Task<bool> AwaitReplayAsync() override {
        Record("GameOverScreen", "AwaitReplayAsync");
        return answer.GetTask();
    }
};

class AdsScheduler : public virtual App::Ads::Schedulers::IAdsScheduler, public virtual Platform::Engine::Managed {
public:
    // Answers both CanShowIntAfterDeath and CountDeathsSinceInt. No deaths are counted, so the
    // result changes only when the test changes this flag.
    bool intDue = false;

    Platform::Async::Task<> TryShowIntAfterDeathAsync() override { return Platform::Async::CompletedTask(); }
    bool CanShowIntAfterDeath() override { return intDue; }
    void CountDeathsSinceInt(bool& canShowInt) override {
        Record("AdsScheduler", "CountDeathsSinceInt");
        canShowInt = intDue;
    }
};

class EpisodeLoader : public virtual App::Episodes::Configs::Base::IEpisodeLoader,
                      public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> LoadEpisodeAsync() override {
        Record("EpisodeLoader", "LoadEpisodeAsync");
        return Platform::Async::CompletedTask();
    }
};

// Each switch settles 100 ms later.
class GameplayCameraPresenter : public virtual Gameplay::Cameras::IGameplayCameraPresenter,
                                public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> SetRunCameraAsync() override { return Switch("SetRunCameraAsync"); }
    // The interface returns nothing here, so the task is let go and a caller cannot wait for the
    // 100 ms to pass.
    void SetRunDistantCamera() override { Switch("SetRunDistantCamera").Forget(); }
    Platform::Async::Task<> SetIntroCameraAsync() override { return Switch("SetIntroCameraAsync"); }
    Platform::Async::Task<> SetCameraAsync(
        Gameplay::Cameras::CameraKind cameraKind,
        std::shared_ptr<Gameplay::Items::Persons::ICameraLookAtAndFollowTransform>) override {
        // The kind becomes part of the verb, after one space, and not a log field, so a query has
        // to spell the whole string. The transform to follow is not logged.
        return Switch("SetCameraAsync " + Platform::Text::EnumName(cameraKind));
    }

private:
    static Platform::Async::Task<> Switch(std::string verb) {
        Record("CameraPresenter", verb);
        co_await After(100);
    }
};

// A sound channel by name; plays end when the test says so (or never).
template <class TKind>
class SoundController : public virtual App::Audio::Controllers::IAudioController<TKind>,
                        public virtual Platform::Engine::Managed {
public:
    explicit SoundController(std::string name) : _name(std::move(name)) {}

    Platform::Async::Task<> PlayAsync(TKind kind, bool loop) override {
        // The channel's name is the log subject, so several controllers stay apart in the log. The
        // loop flag is logged as the text "true" or "false", which a query must match.
        Record(_name, "PlayAsync", {{"kind", Platform::Text::EnumName(kind)}, {"loop", loop ? "true" : "false"}});
        return _play.GetTask();
    }
    // Does not complete _play, so a task from PlayAsync remains pending after a stop.
    void Stop() override { Record(_name, "Stop"); }

private:
    std::string _name;
    Platform::Async::CompletionSource<> _play;
};

}  // namespace Kavu::Testing::SceneFakes
