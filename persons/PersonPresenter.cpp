/*
 * Enables the animator and returns a task for the next frame, bound to the scope's token.
 */
#include "persons/PersonPresenter.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

PersonPresenter::PersonPresenter(std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
                                 Platform::Async::CancellationToken scopeToken)
    : _animator(std::move(animator)), _scopeToken(std::move(scopeToken)) {}

Platform::Async::Task<> PersonPresenter::PlayAsync() {
    _animator->SetEnabled(true);
    // This is no coroutine, so the animator is already enabled when the caller receives the task.
    return Platform::Async::NextFrame(_scopeToken);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons
