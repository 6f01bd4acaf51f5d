/*
 * Lets a test observe what player animation code asks of its surroundings without ground, sound,
 * camera or input systems behind it. The fakes log through one helper to the current
 * HeadlessEngine, so calls to different fakes land in a single sequence and their relative order
 * can be checked. Where the interface lets callers read state back, a fake keeps a public field
 * that a test can preset, or returns a constant. Asynchronous operations hand back completed
 * tasks, so awaiting code is not held up.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "gameplay/positioning/GroundSubLevel.h"
#include "gameplay/positioning/IGroundLevelFollower.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "persons/player/effects/IPlayerEffectController.h"
#include "persons/player/sounds/IPlayerAnimationSoundController.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"
#include "timing/input/subscription/IUserInputSubscriptionManager.h"

// Recording fakes of what the player's animation handlers and run presenter drive: each writes
// `animator <fake> <operation> [fields]`.
namespace Kavu::Testing::PlayerAnimation {

namespace Players = Brask::Gameplay::Items::Persons::Players;

// Sets the channel to "animator" for every fake below, so that a test can pick their records out
// by that channel; fields is taken by value and moved on into the log.
inline void Write(const char* subject, const std::string& verb, Platform::Engine::LogFields fields = {}) {
    Platform::Engine::HeadlessEngine::Current().Record("animator", subject, verb, std::move(fields));
}

// Keeps the enabled flag but corrects nothing: a height of 1.5 or a rotation of 90 comes back as
// it went in, so a pose under test is not shifted by ground following.
class RecordingGroundLevelFollower : public virtual Brask::Gameplay::IGroundLevelFollower,
                                     public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::IGroundLevelFollower>;

    bool Enabled() const override { return enabled; }
    // Logged on each call, even when the flag already has that value, so redundant switches show
    // up in the log.
    void SetEnabled(bool value) override {
        Write("GroundLevelFollower", "SetEnabled", {{"enabled", value ? "true" : "false"}});
        enabled = value;
    }
    float GetFixedVerticalPosition(float positionY) const override { return positionY; }
    float GetFixedRotationY(float rotationY) const override { return rotationY; }

    bool enabled = false;
};

// Holds the ground level as a plain number. Raising it is logged without the number, while
// SetGroundLevel is silent: after SetGroundLevel(2), IncreaseGroundLevel leaves 3 in the field and
// one record in the log.
class RecordingGroundLevelProvider : public virtual Brask::Gameplay::IGroundLevelProvider,
                                     public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::IGroundLevelProvider>;

    std::int32_t GroundLevel() const override { return groundLevel; }
    // A constant: it does not reflect what SetGroundSubLevel was given, which can be seen in the
    // log alone.
    Brask::Gameplay::GroundSubLevel AppliedGroundSubLevel() const override {
        return Brask::Gameplay::GroundSubLevel::Zero;
    }
    void SetGrounded() override { Write("GroundLevelProvider", "SetGrounded"); }
    void IncreaseGroundLevel() override {
        ++groundLevel;
        Write("GroundLevelProvider", "IncreaseGroundLevel");
    }
    void SetGroundLevel(std::int32_t value) override { groundLevel = value; }
    // Both arguments go to the log and neither is applied, so groundLevel stays as it was whatever
    // the change says; a change of -1 reads as change=-1.
    void SetGroundSubLevel(Brask::Gameplay::GroundSubLevel subLevel, std::int32_t change) override {
        Write("GroundLevelProvider", "SetGroundSubLevel",
              {{"subLevel", Platform::Text::EnumName(subLevel)}, {"change", std::to_string(change)}});
    }
    float GetNormalizedPositionY(float positionY) const override { return positionY; }

    std::int32_t groundLevel = 0;
};

// Tells normal and fast running apart by the verb. It reports itself enabled at all times, and
// SetEnabled drops its argument without a record, so an attempt to mute it leaves no trace.
class RecordingPlayerSounds : public virtual Players::Sounds::IPlayerAnimationSoundController,
                              public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Players::Sounds::IPlayerAnimationSoundController>;

    void Run() override { Write("PlayerSounds", "Run"); }
    void FastRun() override { Write("PlayerSounds", "FastRun"); }
    void Stop() override { Write("PlayerSounds", "Stop"); }
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
};

// Keeps no state, so playing the effect twice shows as two equal records.
class RecordingPlayerEffect : public virtual Players::Effects::IPlayerEffectController,
                              public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Players::Effects::IPlayerEffectController>;

    void PlayEffect() override { Write("PlayerEffect", "PlayEffect"); }
};

// Starts closed and opens on AllowSubscription; no method closes it again, so a test that needs it
// closed resets the public field itself.
class RecordingInputGate : public virtual Brask::Gameplay::Timings::Input::Subscription::IUserInputSubscriptionManager,
                           public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::Timings::Input::Subscription::IUserInputSubscriptionManager>;

    bool IsSubscriptionAllowed() const override { return allowed; }
    // AllowSubscription sets the flag but does not raise this event, so code that waits for the
    // event is not woken; code that polls IsSubscriptionAllowed sees the change.
    Platform::Engine::EventView<> SubscriptionAllowed() override { return Platform::Engine::EventView(_allowed); }
    void AllowSubscription() override {
        Write("InputGate", "AllowSubscription");
        allowed = true;
    }

    bool allowed = false;

private:
    Platform::Engine::Event<> _allowed;
};

// Records which camera was asked for but keeps no current camera, so a test must take the last
// camera from the log. The three asynchronous setters are the exception: they complete at once and
// leave no record.
class RecordingCameras : public virtual Players::IPlayerCameraPresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Players::IPlayerCameraPresenter>;

    void SetBrokenElectricFenceCamera() override { Write("Cameras", "SetBrokenElectricFenceCamera"); }
    void SetDownhillCamera() override { Write("Cameras", "SetDownhillCamera"); }
    void SetKillNearDownhillCamera() override { Write("Cameras", "SetKillNearDownhillCamera"); }
    void SetWallCamera() override { Write("Cameras", "SetWallCamera"); }
    void SetKillNearWallCamera() override { Write("Cameras", "SetKillNearWallCamera"); }
    void SetChasmCamera() override { Write("Cameras", "SetChasmCamera"); }
    // The flag is folded into the verb. With true the log shows SetRunCameraBackward; with false
    // it shows SetRunCamera, the same as the overload without arguments, so those two calls look
    // alike to a test.
    void SetRunCamera(bool backward) override { Write("Cameras", backward ? "SetRunCameraBackward" : "SetRunCamera"); }
    void SetDodgeRunCamera() override { Write("Cameras", "SetDodgeRunCamera"); }
    void SetRunCamera() override { Write("Cameras", "SetRunCamera"); }
    void SetStandUpCamera() override { Write("Cameras", "SetStandUpCamera"); }
    Platform::Async::Task<> SetFightCameraAsync() override { return Platform::Async::CompletedTask(); }
    Platform::Async::Task<> SetFightTutorialCameraAsync() override { return Platform::Async::CompletedTask(); }
    void SetFightPendulumCamera() override { Write("Cameras", "SetFightPendulumCamera"); }
    void SetEnemyBehindCamera() override { Write("Cameras", "SetEnemyBehindCamera"); }
    void SetScorpionBossCamera() override { Write("Cameras", "SetScorpionBossCamera"); }
    void SetEnemyCamera() override { Write("Cameras", "SetEnemyCamera"); }
    void SetPlayerFpvCamera() override { Write("Cameras", "SetPlayerFpvCamera"); }
    Platform::Async::Task<> SetDogIntroCameraAsync() override { return Platform::Async::CompletedTask(); }
    void SetDogDistantCamera() override { Write("Cameras", "SetDogDistantCamera"); }
    void SetCenterCamera() override { Write("Cameras", "SetCenterCamera"); }
};

// Records each operation and completes at once.
class RecordingGameplayModePresenter : public virtual Players::IPlayerGameplayModePresenter,
                                       public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Players::IPlayerGameplayModePresenter>;

    Platform::Async::Task<> ApplyInjuredAnimationsAsync() override { return Done("ApplyInjuredAnimationsAsync"); }
    Platform::Async::Task<> ApplyBoFightingAnimationsAsync() override { return Done("ApplyBoFightingAnimationsAsync"); }
    Platform::Async::Task<> TakeRoadSignAsync() override { return Done("TakeRoadSignAsync"); }
    Platform::Async::Task<> ShowDeathEffectAsync() override { return Done("ShowDeathEffectAsync"); }
    // The overloads get separate verbs so that the log tells them apart: RunAsync(true) gives
    // RunAsyncLookBack, RunAsync(false) gives RunAsync, and the call without arguments gives
    // RunAsyncPlayed.
    Platform::Async::Task<> RunAsync(bool lookBack) override {
        return Done(lookBack ? "RunAsyncLookBack" : "RunAsync");
    }
    Platform::Async::Task<> RunAsync() override { return Done("RunAsyncPlayed"); }

private:
    // The record is written during the call itself, so an operation shows in the log even when its
    // caller drops the task without awaiting it.
    static Platform::Async::Task<> Done(const char* operation) {
        Write("GameplayModePresenter", operation);
        return Platform::Async::CompletedTask();
    }
};

}  // namespace Kavu::Testing::PlayerAnimation
