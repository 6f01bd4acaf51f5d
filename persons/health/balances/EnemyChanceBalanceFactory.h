/*
 * Declares the factory that picks an enemy mix by episode kind: the generic by-key base does the
 * lookup, and this class supplies the table of types.
 */
#pragma once

#include <map>

#include "app/episodes/configs/base/EpisodeKind.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "persons/health/balances/IEnemyChanceBalance.h"
#include "persons/health/balances/IEnemyChanceBalanceFactory.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The constructors are inherited, so whatever the base needs is passed straight through and the
// class adds no state of its own.
class EnemyChanceBalanceFactory
    : public Core::Factories::ByKey::ByKeyFactory<Application::Episodes::Configs::Base::EpisodeKind,
                                                  Gameplay::Items::Persons::Balances::IEnemyChanceBalance>,
      public virtual IEnemyChanceBalanceFactory {
public:
    using Interfaces = Platform::DI::List<IEnemyChanceBalanceFactory>;
    using ByKeyFactory::ByKeyFactory;

    // None has no entry.
    std::map<Application::Episodes::Configs::Base::EpisodeKind, Platform::DI::Impl> ImplementationsByKey()
        const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
