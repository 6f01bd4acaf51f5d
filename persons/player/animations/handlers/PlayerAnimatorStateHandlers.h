#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "animation/handlers/AnimatorStateHandler.h"
#include "animation/handlers/FallAnimatorStateHandler.h"
#include "animation/handlers/IAnimatorStateHandler.h"
#include "animation/handlers/RootMotionAnimatorStateHandler.h"
#include "animation/handlers/TurnRootMotionAnimatorStateHandler.h"
#include "animation/handlers/addons/IChangeVelocityOnStateStartAddon.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "gameplay/positioning/IGroundLevelFollower.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "gameplay/positioning/IRootMotionSwitcher.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::Handlers {

// The player's states that are not runs: turns, falls, the climb and the deaths.

class TurnRootMotionPlayerAnimatorStateHandler final
    : public Core::Animations::Handlers::TurnRootMotionAnimatorStateHandler<
          Generated::Enums::Animators::States::PlayerAnimatorState> {
public:
    std::vector<Generated::Enums::Animators::States::PlayerAnimatorState> Keys() const override;
};

class FallPlayerAnimatorStateHandler final : public Core::Animations::Handlers::FallAnimatorStateHandler<
                                                 Generated::Enums::Animators::States::PlayerAnimatorState> {
public:
    using FallAnimatorStateHandler::FallAnimatorStateHandler;

    std::vector<Generated::Enums::Animators::States::PlayerAnimatorState> Keys() const override;
};

// The death at the bottom of a chasm stops the player where it lies; the animation keeps no root motion.
class DieChasmPlayerAnimatorStateHandler final
    : public Core::Animations::Handlers::AnimatorStateHandler<Generated::Enums::Animators::States::PlayerAnimatorState>,
      public virtual Core::Animations::Handlers::Addons::IChangeVelocityOnStateStartAddon {
public:
    using Interfaces = Platform::DI::List<
        Core::Animations::Handlers::IAnimatorStateHandler<Generated::Enums::Animators::States::PlayerAnimatorState>,
        Core::Animations::Handlers::Addons::IChangeVelocityOnStateStartAddon>;

    std::vector<Generated::Enums::Animators::States::PlayerAnimatorState> Keys() const override;
    std::optional<float> VelocityOnStart() const override { return 0.0f; }
};

// The climb owns the player's height: the floor is not followed during it, and the player stands a storey higher
// only once it is over.
class ClimbWallSetPlayerAnimatorStateHandler final : public Core::Animations::Handlers::RootMotionAnimatorStateHandler<
                                                         Generated::Enums::Animators::States::PlayerAnimatorState> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IGroundLevelProvider>, std::shared_ptr<IGroundLevelFollower>>;

    ClimbWallSetPlayerAnimatorStateHandler(std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                                           std::shared_ptr<IGroundLevelFollower> groundLevelFollower);

    std::vector<Generated::Enums::Animators::States::PlayerAnimatorState> Keys() const override;
    void HandleStateStarted() override;
    void HandleStateFinished() override;

private:
    std::shared_ptr<IGroundLevelProvider> _groundLevelProvider;
    std::shared_ptr<IGroundLevelFollower> _groundLevelFollower;
};

class DieDieFightSetPlayerAnimatorStateHandler final
    : public Core::Animations::Handlers::RootMotionAnimatorStateHandler<
          Generated::Enums::Animators::States::PlayerAnimatorState> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IPlayerGameplayModePresenter>>;

    explicit DieDieFightSetPlayerAnimatorStateHandler(
        std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter);

    std::vector<Generated::Enums::Animators::States::PlayerAnimatorState> Keys() const override;
    void HandleStateStarted() override;

private:
    Platform::Async::Task<> ShowDeathEffectAsync();

    std::shared_ptr<IPlayerGameplayModePresenter> _playerGameplayModePresenter;
};

// The climb out of a chasm that fails: the chasm camera while it lasts, and the path follower takes the pose back
// when its animation is over.
class ClimbHitReactChasmSetPlayerAnimatorStateHandler final
    : public Core::Animations::Handlers::RootMotionAnimatorStateHandler<
          Generated::Enums::Animators::States::PlayerAnimatorState> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IPlayerCameraPresenter>, std::shared_ptr<IRootMotionSwitcher>>;

    ClimbHitReactChasmSetPlayerAnimatorStateHandler(std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
                                                    std::shared_ptr<IRootMotionSwitcher> rootMotionSwitcher);

    std::vector<Generated::Enums::Animators::States::PlayerAnimatorState> Keys() const override;
    void HandleStateStarted() override;
    void HandleStateAnimationFinished() override;

private:
    std::shared_ptr<IPlayerCameraPresenter> _playerCameraPresenter;
    std::shared_ptr<IRootMotionSwitcher> _rootMotionSwitcher;
};

// Thrown back from a wall into the chasm: the path follower moves the player backwards.
class WallHitReactDieChasmSetPlayerAnimatorStateHandler final
    : public Core::Animations::Handlers::RootMotionAnimatorStateHandler<
          Generated::Enums::Animators::States::PlayerAnimatorState> {
public:
    // Path units per second.
    static constexpr float ThrownBackVelocity = -1.5f;

    std::vector<Generated::Enums::Animators::States::PlayerAnimatorState> Keys() const override;
    bool EnableRootMotion() const override { return false; }
    std::optional<float> VelocityOnStart() const override { return ThrownBackVelocity; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::Handlers
