/*
 * Starts the hydrant's break animation by switching on the animator it is given.
 */
#pragma once

#include <memory>
#include <utility>

#include "animation/IKavuAnimator.h"
#include "gameplay/items/hydrants/animations/IHydrantAnimationPresenter.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Hydrants::Animations {

// The hydrant scope's animator holds the break as its default state: enabling it starts the break.
class HydrantAnimationPresenter : public virtual IHydrantAnimationPresenter, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::IKavuAnimator<>>>;
    using Interfaces = Platform::DI::List<IHydrantAnimationPresenter>;

    explicit HydrantAnimationPresenter(std::shared_ptr<Core::Animations::IKavuAnimator<>> animator)
        : _animator(std::move(animator)) {}

    // The animator must stay disabled until this call, or the break would play early. Nothing here
    // disables it again or reports the end of the break, so a caller has to learn of that
    // elsewhere.
    void StartBreakAnimation() override { _animator->SetEnabled(true); }

private:
    std::shared_ptr<Core::Animations::IKavuAnimator<>> _animator;
};

}  // namespace Kavu::Brask::Gameplay::Items::Hydrants::Animations
