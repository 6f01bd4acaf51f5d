#pragma once

#include <memory>

#include "persons/health/health/IHealthProvider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

struct IHealthPresenter {
    virtual ~IHealthPresenter() = default;

    // Shows the bar of the provider; an empty one hides it.
    virtual void SetProvider(std::shared_ptr<IHealthProvider> healthProvider) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
