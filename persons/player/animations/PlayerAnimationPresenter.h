/*
 * Starts the player's dodge by pairing the Dodge parameter with the place of the hit and giving
 * both to the base presenter, whose state tasks go back to the caller.
 */
#pragma once

#include <memory>

#include "animation/AnimatorParameterCollisionPlace.h"
#include "animation/IAnimatorStateTasks.h"
#include "animation/presenters/AnimationPresenter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation/presenters/IAttackAnimationPresenter.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "persons/health/hits/HitPlace.h"
#include "persons/player/animations/IPlayerAnimationPresenter.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations {

// Adds no state and takes over the base's constructors. The attack presenter and the start entry
// in the interface list come from that base, as IPlayerAnimationPresenter brings in only the
// general animation presenter.
class PlayerAnimationPresenter final
    : public Core::Animations::Presenters::AnimationPresenter<Generated::Enums::Animators::States::PlayerAnimatorState>,
      public virtual IPlayerAnimationPresenter {
public:
    using Interfaces =
        Platform::DI::List<IPlayerAnimationPresenter, Core::Animations::Presenters::IAttackAnimationPresenter,
                           Platform::DI::IAsyncStartEntry>;
    using AnimationPresenter::AnimationPresenter;

    std::shared_ptr<Core::Animations::IAnimatorStateTasks<>> Dodge(Hits::HitPlace hitPlace, bool immediate) override {
        // The hit place travels inside the parameter object, while the immediate flag is passed on
        // unchanged for StartAnimation to interpret.
        return this->StartAnimation(Core::Animations::AnimatorParameterCollisionPlace(
                                        Generated::Enums::Animators::Parameters::AnimatorParameter::Dodge, hitPlace),
                                    immediate);
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations
