#pragma once

#include <memory>

#include "app/episodes/configs/base/EpisodeKind.h"
#include "persons/health/balances/IEnemyChanceBalance.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

struct IEnemyChanceBalanceFactory {
    virtual ~IEnemyChanceBalanceFactory() = default;

    virtual std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> Create(
        Application::Episodes::Configs::Base::EpisodeKind key) = 0;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
