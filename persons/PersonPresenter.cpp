#include "persons/PersonPresenter.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

PersonPresenter::PersonPresenter(std::shared_ptr<Core::Animations::IKavuAnimator<>> animator)
    : _animator(std::move(animator)) {}

Platform::Async::Task<> PersonPresenter::PlayAsync() {
    _animator->SetEnabled(true);
    return Platform::Async::NextFrame();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons
