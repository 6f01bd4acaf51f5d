#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::HospitalWard::Persons {

struct IHospitalWardPlayerPresenter {
    virtual ~IHospitalWardPlayerPresenter() = default;

    // Completes when the get-up animation has finished.
    virtual Platform::Async::Task<> GetUpAsync() = 0;
};

}  // namespace Kavu::Brask::HospitalWard::Persons
