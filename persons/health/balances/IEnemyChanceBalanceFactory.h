#pragma once

#include "app/episodes/configs/base/EpisodeKind.h"
#include "core/factories/by_key/IByKeyFactory.h"
#include "persons/health/balances/IEnemyChanceBalance.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The enemy mix of each episode kind.
struct IEnemyChanceBalanceFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<Application::Episodes::Configs::Base::EpisodeKind,
                                                           Gameplay::Items::Persons::Balances::IEnemyChanceBalance> {
    using Bases = Platform::DI::List<Core::Factories::ByKey::IByKeyFactory<
        Application::Episodes::Configs::Base::EpisodeKind, Gameplay::Items::Persons::Balances::IEnemyChanceBalance>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
