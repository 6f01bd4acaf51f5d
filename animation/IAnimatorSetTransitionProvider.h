#pragma once

#include "animation/IAnimatorRouter.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Core::Animations {

// IAnimatorSetTransitionProvider<> waits for the first state; IAnimatorSetTransitionProvider<TAnimatorState> is a
// character's set router.
template <class TAnimatorState = void>
struct IAnimatorSetTransitionProvider;

template <>
struct IAnimatorSetTransitionProvider<void> {
    virtual ~IAnimatorSetTransitionProvider() = default;

    // Completes on the update loop once a current state is known, tested once per frame.
    virtual Platform::Async::Task<> AwaitHasCurrentStateAsync() = 0;
};

template <class TAnimatorState>
struct IAnimatorSetTransitionProvider : public virtual IAnimatorRouter<TAnimatorState>,
                                        public virtual IAnimatorSetTransitionProvider<> {
    using Bases = Platform::DI::List<IAnimatorRouter<TAnimatorState>, IAnimatorSetTransitionProvider<>>;

    virtual TAnimatorState CurrentState() const = 0;
    // The set that the current set's table names for the parameter; false, and the vocabulary's value 0, when it
    // names none.
    virtual bool TryGetDestinationSet(Generated::Enums::Animators::Parameters::AnimatorParameter parameter,
                                      TAnimatorState& destinationSet) = 0;
    virtual Platform::Engine::EventView<TAnimatorState> SetStarted() = 0;
};

}  // namespace Kavu::Brask::Core::Animations
