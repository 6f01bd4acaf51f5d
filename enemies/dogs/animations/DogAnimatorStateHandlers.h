#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "animation/IKavuAnimator.h"
#include "animation/handlers/AnimatorStateHandler.h"
#include "animation/handlers/IAnimatorStateHandler.h"
#include "animation/handlers/addons/IChangeVelocityOnStateStartAddon.h"
#include "animation/handlers/addons/IEnableDistanceDetectorOnStateStartAddon.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "enemies/dogs/sounds/IDogAnimationSoundController.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"

// The dog moves by the path follower alone: each of its states that moves it says at what speed from its start, and
// a state that none of these names stops it.
namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Animations::StateHandlers {

using DogState = Generated::Enums::Animators::States::DogAnimatorState;
using DogStateHandler = Core::Animations::Handlers::AnimatorStateHandler<DogState>;

// The one body of the handlers that differ only in their states and speed: `static constexpr std::array Keys`
// and `static constexpr float Velocity`, in path units a second.
template <class TRow>
class DogVelocityStateHandler : public DogStateHandler,
                                public virtual Core::Animations::Handlers::Addons::IChangeVelocityOnStateStartAddon {
public:
    using Interfaces = Platform::DI::List<Core::Animations::Handlers::IAnimatorStateHandler<DogState>,
                                          Core::Animations::Handlers::Addons::IChangeVelocityOnStateStartAddon>;

    std::vector<DogState> Keys() const override { return {TRow::Keys.begin(), TRow::Keys.end()}; }
    std::optional<float> VelocityOnStart() const override { return TRow::Velocity; }
};

// Both bites stand still.
class AttackDogAnimatorStateHandler final : public DogVelocityStateHandler<AttackDogAnimatorStateHandler> {
public:
    static constexpr std::array Keys{DogState::AttackSetAttack, DogState::FailSetAttack};
    static constexpr float Velocity = 0.0F;
};

class WalkDogAnimatorStateHandler final : public DogVelocityStateHandler<WalkDogAnimatorStateHandler> {
public:
    static constexpr std::array Keys{DogState::RunSetWalk, DogState::KillSet, DogState::KillSetWalk};
    static constexpr float Velocity = 0.6F;
};

// The run at the player, with its sound looping while it lasts.
class RunDogAnimatorStateHandler final : public DogVelocityStateHandler<RunDogAnimatorStateHandler> {
public:
    static constexpr std::array Keys{DogState::RunSetRun};
    static constexpr float Velocity = 6.0F;
    using Inject = Platform::DI::Args<std::shared_ptr<Sounds::IDogAnimationSoundController>>;

    explicit RunDogAnimatorStateHandler(std::shared_ptr<Sounds::IDogAnimationSoundController> animationSoundController);

    void HandleStateStarted() override;
    void HandleStateFinished() override;

private:
    std::shared_ptr<Sounds::IDogAnimationSoundController> _animationSoundController;
};

// The struck dog slides back as it falls and lies still once its fall has played.
class DieDogAnimatorStateHandler final : public DogVelocityStateHandler<DieDogAnimatorStateHandler> {
public:
    static constexpr std::array Keys{DogState::FailSetDie};
    static constexpr float Velocity = -3.0F;
    using Inject = Platform::DI::Args<std::shared_ptr<IVelocityProvider>>;

    explicit DieDogAnimatorStateHandler(std::shared_ptr<IVelocityProvider> velocityProvider);

    void HandleStateAnimationFinished() override;

private:
    std::shared_ptr<IVelocityProvider> _velocityProvider;
};

// Leaving the bite for the kill set: nothing in the attack set leads there by a command, so its handler cross-fades
// as the state starts, and the dog keeps the speed it had.
class GoToKillSetDogAnimatorStateHandler final : public DogStateHandler {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::IKavuAnimator<DogState>>>;

    explicit GoToKillSetDogAnimatorStateHandler(std::shared_ptr<Core::Animations::IKavuAnimator<DogState>> animator);

    std::vector<DogState> Keys() const override { return {DogState::AttackSetGoToKillSet}; }
    void HandleStateStarted() override;

private:
    std::shared_ptr<Core::Animations::IKavuAnimator<DogState>> _animator;
};

// The run set keeps the speed it had; its distance detectors are asked for, and nothing serves that ask.
class RunSetDogAnimatorStateHandler final
    : public DogStateHandler,
      public virtual Core::Animations::Handlers::Addons::IEnableDistanceDetectorOnStateStartAddon {
public:
    using Interfaces = Platform::DI::List<Core::Animations::Handlers::IAnimatorStateHandler<DogState>,
                                          Core::Animations::Handlers::Addons::IEnableDistanceDetectorOnStateStartAddon>;

    std::vector<DogState> Keys() const override { return {DogState::RunSet}; }
    bool EnableDistanceDetectorsOnStateStart() const override { return true; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Animations::StateHandlers
