#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "animation/handlers/RootMotionAnimatorStateHandler.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "gameplay/positioning/IGroundLevelFollower.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "persons/player/effects/IPlayerEffectController.h"
#include "persons/player/sounds/IPlayerAnimationSoundController.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::Handlers {

// The run handler and the five that run like it. A run state is moved by root motion at the run's speed, sounds
// while it lasts and keeps the player on its floor; what sounds at the start is the one thing a variant changes.
class RunPlayerAnimatorStateHandler : public Core::Animations::Handlers::RootMotionAnimatorStateHandler<
                                          Generated::Enums::Animators::States::PlayerAnimatorState> {
public:
    using State = Generated::Enums::Animators::States::PlayerAnimatorState;
    using Inject = Platform::DI::Args<std::shared_ptr<IGroundLevelFollower>,
                                      std::shared_ptr<Sounds::IPlayerAnimationSoundController>>;

    // Path units per second.
    static constexpr float RunVelocity = 4.0f;

    RunPlayerAnimatorStateHandler(
        std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
        std::shared_ptr<Sounds::IPlayerAnimationSoundController> playerAnimationSoundController);

    std::vector<State> Keys() const override;
    std::optional<float> VelocityOnStart() const override { return RunVelocity; }
    void HandleStateStarted() override;
    // The same for every run: the sound stops, then the floor is no longer followed.
    void HandleStateFinished() final;

protected:
    virtual void PlayStartSound();

    std::shared_ptr<IGroundLevelFollower> _groundLevelFollower;
    std::shared_ptr<Sounds::IPlayerAnimationSoundController> _playerAnimationSoundController;
};

class FastRunPlayerAnimatorStateHandler final : public RunPlayerAnimatorStateHandler {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IGroundLevelFollower>,
                                      std::shared_ptr<Sounds::IPlayerAnimationSoundController>,
                                      std::shared_ptr<Effects::IPlayerEffectController>>;

    FastRunPlayerAnimatorStateHandler(
        std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
        std::shared_ptr<Sounds::IPlayerAnimationSoundController> playerAnimationSoundController,
        std::shared_ptr<Effects::IPlayerEffectController> playerEffectController);

    std::vector<State> Keys() const override;

protected:
    void PlayStartSound() override;

private:
    std::shared_ptr<Effects::IPlayerEffectController> _playerEffectController;
};

// Running while looking back is silent until its own clip's cue.
class RunLookBackPlayerAnimatorStateHandler final : public RunPlayerAnimatorStateHandler {
public:
    using RunPlayerAnimatorStateHandler::RunPlayerAnimatorStateHandler;

    std::vector<State> Keys() const override;

protected:
    void PlayStartSound() override {}
};

// The way out of an encounter: a run, then the run presenter puts the player back to running.
class GoToRunSetPlayerAnimatorStateHandler final : public RunPlayerAnimatorStateHandler {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IGroundLevelFollower>,
                                      std::shared_ptr<Sounds::IPlayerAnimationSoundController>,
                                      std::shared_ptr<IPlayerGameplayModePresenter>>;

    GoToRunSetPlayerAnimatorStateHandler(
        std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
        std::shared_ptr<Sounds::IPlayerAnimationSoundController> playerAnimationSoundController,
        std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter);

    std::vector<State> Keys() const override;
    void HandleStateStarted() override;

private:
    std::shared_ptr<IPlayerGameplayModePresenter> _playerGameplayModePresenter;
};

// The way out of an encounter into a look-back run: no sound, the floor left as it is.
class GoToRunSetLookBackPlayerAnimatorStateHandler final : public RunPlayerAnimatorStateHandler {
public:
    using Inject = GoToRunSetPlayerAnimatorStateHandler::Inject;

    GoToRunSetLookBackPlayerAnimatorStateHandler(
        std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
        std::shared_ptr<Sounds::IPlayerAnimationSoundController> playerAnimationSoundController,
        std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter);

    std::vector<State> Keys() const override;
    void HandleStateStarted() override;

private:
    std::shared_ptr<IPlayerGameplayModePresenter> _playerGameplayModePresenter;
};

// The hospital street hands the player its run, then looks at the boss.
class HospitalStreetGoToRunSetPlayerAnimatorStateHandler final : public RunPlayerAnimatorStateHandler {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<IGroundLevelFollower>,
                           std::shared_ptr<Sounds::IPlayerAnimationSoundController>,
                           std::shared_ptr<IPlayerGameplayModePresenter>, std::shared_ptr<IPlayerCameraPresenter>>;

    HospitalStreetGoToRunSetPlayerAnimatorStateHandler(
        std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
        std::shared_ptr<Sounds::IPlayerAnimationSoundController> playerAnimationSoundController,
        std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter,
        std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter);

    std::vector<State> Keys() const override;
    void HandleStateStarted() override;

private:
    Platform::Async::Task<> RunAndWatchEnemyAsync();

    std::shared_ptr<IPlayerGameplayModePresenter> _playerGameplayModePresenter;
    std::shared_ptr<IPlayerCameraPresenter> _playerCameraPresenter;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::Handlers
