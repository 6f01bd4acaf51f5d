#pragma once

#include <memory>
#include <vector>

#include "animation/handlers/IAnimatorStateHandler.h"
#include "animation/handlers/RootMotionAnimatorStateHandler.h"
#include "animation/handlers/TurnRootMotionAnimatorStateHandler.h"
#include "animation/handlers/addons/IApplyRootMotionDuringStateAddon.h"
#include "animation/handlers/addons/IChangeVelocityOnStateStartAddon.h"
#include "animation/handlers/addons/IEnableDistanceDetectorOnStateStartAddon.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "enemies/sounds/IEnemyAnimationSoundController.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::Common {

using GiantHandlerState = Generated::Enums::Animators::States::GiantBossAnimatorState;

// The giant's run set: its reach loop starts looking for the player as the set begins.
class RunSetGiantBossAnimatorStateHandler final
    : public Core::Animations::Handlers::RootMotionAnimatorStateHandler<GiantHandlerState>,
      public virtual Core::Animations::Handlers::Addons::IEnableDistanceDetectorOnStateStartAddon {
public:
    using Interfaces = Platform::DI::List<Core::Animations::Handlers::IAnimatorStateHandler<GiantHandlerState>,
                                          Core::Animations::Handlers::Addons::IApplyRootMotionDuringStateAddon,
                                          Core::Animations::Handlers::Addons::IChangeVelocityOnStateStartAddon,
                                          Core::Animations::Handlers::Addons::IEnableDistanceDetectorOnStateStartAddon>;

    std::vector<GiantHandlerState> Keys() const override { return {GiantHandlerState::RunSet}; }
    bool EnableDistanceDetectorsOnStateStart() const override { return true; }
};

// The giant's turn from the girl to the player. It shares the hobos' handler's name; the namespace keeps them apart.
class TurnRootMotionHoboAnimatorStateHandler final
    : public Core::Animations::Handlers::TurnRootMotionAnimatorStateHandler<GiantHandlerState> {
public:
    std::vector<GiantHandlerState> Keys() const override { return {GiantHandlerState::RunSetTurnInIdle}; }
};

// The run at the player in a fight, heard while it lasts. No installer registers it, so as the giant is composed
// its run-up is silent.
class FastRunSetGiantBossAnimatorStateHandler final
    : public Core::Animations::Handlers::RootMotionAnimatorStateHandler<GiantHandlerState> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::Items::Persons::Enemies::Sounds::IEnemyAnimationSoundController>>;

    explicit FastRunSetGiantBossAnimatorStateHandler(
        std::shared_ptr<Gameplay::Items::Persons::Enemies::Sounds::IEnemyAnimationSoundController>
            enemyAnimationSoundController);

    std::vector<GiantHandlerState> Keys() const override { return {GiantHandlerState::FightSetRunToAttack}; }
    void HandleStateStarted() override;
    void HandleStateFinished() override;

private:
    std::shared_ptr<Gameplay::Items::Persons::Enemies::Sounds::IEnemyAnimationSoundController>
        _enemyAnimationSoundController;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::Common
