#pragma once

#include <memory>

#include "animation/IAnimatorSetTransitionProvider.h"
#include "animation/IKavuAnimator.h"
#include "gameplay/positioning/IPositionedHandler.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

// Freezes a freshly placed person in its first animator state: the animator runs only until it has entered one,
// and the person then stands still until its presenter brings it into play.
class PersonPositionedHandler : public virtual IPositionedHandler, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::IKavuAnimator<>>,
                                      std::shared_ptr<Core::Animations::IAnimatorSetTransitionProvider<>>>;
    using Interfaces = Platform::DI::List<IPositionedHandler>;

    PersonPositionedHandler(
        std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
        std::shared_ptr<Core::Animations::IAnimatorSetTransitionProvider<>> animatorSetTransitionProvider);

    Platform::Async::Task<> PositionedAsync() override;

private:
    std::shared_ptr<Core::Animations::IKavuAnimator<>> _animator;
    std::shared_ptr<Core::Animations::IAnimatorSetTransitionProvider<>> _animatorSetTransitionProvider;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons
