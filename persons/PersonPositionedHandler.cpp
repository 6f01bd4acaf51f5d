/*
 * Switches the animator on, suspends until the transition provider reports a current state, then
 * switches it off.
 */
#include "persons/PersonPositionedHandler.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons {

PersonPositionedHandler::PersonPositionedHandler(
    std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
    std::shared_ptr<Core::Animations::IAnimatorSetTransitionProvider<>> animatorSetTransitionProvider)
    : _animator(std::move(animator)), _animatorSetTransitionProvider(std::move(animatorSetTransitionProvider)) {}

Platform::Async::Task<> PersonPositionedHandler::PositionedAsync() {
    // Has to precede the wait: a disabled animator does not advance, so it would not enter a
    // state.
    _animator->SetEnabled(true);
    co_await _animatorSetTransitionProvider->AwaitHasCurrentStateAsync();
    _animator->SetEnabled(false);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons
