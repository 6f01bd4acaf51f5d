#pragma once

#include <memory>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "gameplay/positioning/IHasDistance.h"
#include "persons/attack/gaps/IAttackGapAwaiterFactory.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings {

// The run-in of a finishing kill after a step back: the player steps back, and once the beaten enemy is out of the
// kill's reach (polled every 10 ms, with the scope's cancellation) runs in until it is within it again. The reach
// is that of the attack after KillFightSetRun1, fixed when the step back has played.
Platform::Async::Task<> StepBackAndRunInAsync(
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<Generated::Enums::Animators::States::PlayerAnimatorState>>
        animatorStateAwaiter,
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<Generated::Enums::Animators::States::PlayerAnimatorState>>
        attackGapAwaiterFactory,
    std::shared_ptr<IHasDistance> enemy, Platform::Async::CancellationToken scopeCancellation);

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings
