#include "scenes/hospital_ward/persons/HospitalWardPlayerPresenter.h"

#include "animation/IAnimatorStateTasks.h"

namespace Kavu::Brask::HospitalWard::Persons {

Platform::Async::Task<> HospitalWardPlayerPresenter::StartAsync(Platform::Async::CancellationToken) {
    _animator->SetEnabled(true);
    return Platform::Async::CompletedTask();
}

Platform::Async::Task<> HospitalWardPlayerPresenter::GetUpAsync() {
    // From the bed's set the transition table leads on to the get-up.
    const auto tasks = _animationPresenter->Forward();
    co_await tasks->Finished();
}

}  // namespace Kavu::Brask::HospitalWard::Persons
