#pragma once

#include <memory>

#include "persons/health/balances/IEnemyChanceBalance.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

struct IEpisodeConstructor;

// A shuffled queue of enemy steps, taken cyclically.
struct IEnemyConstructor {
    virtual ~IEnemyConstructor() = default;

    virtual void AddEnemy() = 0;
};

struct IEnemyConstructorFactory {
    virtual ~IEnemyConstructorFactory() = default;

    // The enemy constructor writes into `constructor`, which owns it.
    virtual std::shared_ptr<IEnemyConstructor> Create(
        IEpisodeConstructor& constructor,
        std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance) = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
