#pragma once

#include <memory>
#include <utility>

#include "animation/IAnimatorRouter.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Handling {

// A reaction that first routes the person into its own animation set.
template <class TAnimatorState>
class ItemHandler : public virtual IItemHandler, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IItemHandler>;

    explicit ItemHandler(std::shared_ptr<Core::Animations::IAnimatorRouter<TAnimatorState>> animatorRouter)
        : _animatorRouter(std::move(animatorRouter)) {}

    // A plain function: the route is set before the reaction's first suspension, and a failing route throws here.
    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override {
        _animatorRouter->SetCurrentState(AnimatorSet());
        return HandleInternalAsync(std::move(nextItem));
    }

    virtual TAnimatorState AnimatorSet() const = 0;

protected:
    virtual Platform::Async::Task<> HandleInternalAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) = 0;

private:
    std::shared_ptr<Core::Animations::IAnimatorRouter<TAnimatorState>> _animatorRouter;
};

}  // namespace Kavu::Brask::Gameplay::Items::Handling
