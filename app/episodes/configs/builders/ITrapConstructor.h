#pragma once

#include <memory>

#include "persons/health/balances/IEnemyChanceBalance.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

struct IEpisodeConstructor;

// A shuffled queue of trap steps, taken cyclically.
struct ITrapConstructor {
    virtual ~ITrapConstructor() = default;

    virtual void AddTrap() = 0;
};

struct ITrapConstructorFactory {
    virtual ~ITrapConstructorFactory() = default;

    // The trap constructor writes into `constructor`, which owns it.
    virtual std::shared_ptr<ITrapConstructor> Create(
        IEpisodeConstructor& constructor,
        std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance) = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
