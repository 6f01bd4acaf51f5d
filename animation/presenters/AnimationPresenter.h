/*
 * Maps each named person action to one animator parameter and passes it to the shared lookup in
 * the base class. Nothing is decided or stored here: the base picks the group or set from the
 * character's current state, so the same call can start different animations at different moments.
 * The base must have been started before an action is called, otherwise the call throws.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorStateTasks.h"
#include "animation/StateVocabularies.h"
#include "animation/presenters/AnimationPresenterBase.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation/presenters/IAttackAnimationPresenter.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "persons/health/hits/HitPlace.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Core::Animations::Presenters {

// The actions every person answers to, each one parameter, with the caller's hit place and immediacy where it
// has them; forward, backward and fight are never immediate.
template <class TAnimatorState>
class AnimationPresenter : public AnimationPresenterBase<TAnimatorState>,
                           public virtual IAnimationPresenter,
                           public virtual IAttackAnimationPresenter {
public:
    using Interfaces =
        Platform::DI::List<IAnimationPresenter, IAttackAnimationPresenter, Platform::DI::IAsyncStartEntry>;
    using Tasks = std::shared_ptr<IAnimatorStateTasks<>>;
    using AnimationPresenterBase<TAnimatorState>::AnimationPresenterBase;

    // The base returns tasks typed by the character's own state vocabulary; the return converts
    // them to the untyped interface that callers share.
    Tasks Run(bool immediate) override { return this->StartAnimation(Parameter::Run, immediate); }
    Tasks Fail(bool immediate) override { return this->StartAnimation(Parameter::Fail, immediate); }
    Tasks Turn(bool immediate) override { return this->StartAnimation(Parameter::Turn, immediate); }
    Tasks Forward() override { return this->StartAnimation(Parameter::Forward, false); }
    Tasks Kill(bool immediate) override { return this->StartAnimation(Parameter::Kill, immediate); }
    Tasks Jump(bool immediate) override { return this->StartAnimation(Parameter::Jump, immediate); }
    Tasks Fight() override { return this->StartAnimation(Parameter::Fight, false); }
    Tasks Backward() override { return this->StartAnimation(Parameter::Backward, false); }
    // The place only refines the choice: a group registered for that place's parameter is tried
    // first, and a group under plain Die serves when there is none.
    Tasks Die(Gameplay::Items::Persons::Hits::HitPlace hitPlace, bool immediate) override {
        return this->StartAnimation(AnimatorParameterCollisionPlace(Parameter::Die, hitPlace), immediate);
    }
    // Goes through the overload that fills in HitPlace::Undefined, so only the plain Die groups
    // are considered.
    Tasks Die(bool immediate) override { return this->StartAnimation(Parameter::Die, immediate); }
    // There is no overload without a place; a caller that has none can pass HitPlace::Undefined,
    // which is what the base does for plain parameters.
    Tasks HitReact(Gameplay::Items::Persons::Hits::HitPlace hitPlace, bool immediate) override {
        return this->StartAnimation(AnimatorParameterCollisionPlace(Parameter::HitReact, hitPlace), immediate);
    }
    Tasks Attack(bool immediate) override { return this->StartAnimation(Parameter::Attack, immediate); }

private:
    using Parameter = Generated::Enums::Animators::Parameters::AnimatorParameter;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimationPresenter)

}  // namespace Kavu::Brask::Core::Animations::Presenters
