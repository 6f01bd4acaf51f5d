#pragma once

#include "core/utils/values/IMaxValue.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

// A person's starting health, as MaxValue.
struct IHealthMaxValue : public virtual Core::Utils::Values::IMaxValue {
    using Bases = Platform::DI::List<Core::Utils::Values::IMaxValue>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
