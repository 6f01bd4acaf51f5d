#pragma once

#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

// The life state of a person; Died is raised exactly once.
struct IDeathProvider {
    virtual ~IDeathProvider() = default;

    virtual bool IsAlive() const = 0;
    virtual Platform::Engine::EventView<> Died() = 0;
    virtual void Die() = 0;
};

// The registration under which a person facade receives the health provider in its death role.
struct IDeathProviderImpl : public virtual IDeathProvider {
    using Bases = Platform::DI::List<IDeathProvider>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
