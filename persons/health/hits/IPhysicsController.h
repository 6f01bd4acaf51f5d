#pragma once

#include "core/utils/ICanBeEnabled.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// A person's solid body parts, switched on while it smashes a prop.
struct IPhysicsController : public virtual Core::Utils::ICanBeEnabled {
    using Bases = Platform::DI::List<Core::Utils::ICanBeEnabled>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
