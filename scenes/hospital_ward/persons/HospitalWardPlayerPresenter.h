/*
 * Lets the player lie in bed until a caller asks for the get-up. StartAsync enables the animator,
 * and GetUpAsync then moves the animation one step forward and waits for it, so the start has to
 * come first.
 */
#pragma once

#include <memory>

#include "animation/IKavuAnimator.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/hospital_ward/persons/IHospitalWardPlayerPresenter.h"

namespace Kavu::Brask::HospitalWard::Persons {

// The player in the ward's bed: its animator runs from the scope's start.
class HospitalWardPlayerPresenter : public virtual IHospitalWardPlayerPresenter,
                                    public virtual Platform::DI::IAsyncStartEntry,
                                    public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IHospitalWardPlayerPresenter, Platform::DI::IAsyncStartEntry>;
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                                      std::shared_ptr<Core::Animations::IKavuAnimator<>>>;

    HospitalWardPlayerPresenter(std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                                std::shared_ptr<Core::Animations::IKavuAnimator<>> animator)
        : _animationPresenter(std::move(animationPresenter)), _animator(std::move(animator)) {}

    // Completes at once, without waiting for an animation, and does not use the token.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;
    // Each call asks for one step forward, and that step is the get-up only from the bed's set. It
    // is therefore meant to be called once, while the player still lies there.
    Platform::Async::Task<> GetUpAsync() override;

private:
    // Chooses and follows the step; _animator is only switched on.
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Core::Animations::IKavuAnimator<>> _animator;
};

}  // namespace Kavu::Brask::HospitalWard::Persons
