#pragma once

#include <map>

#include "core/factories/by_key/ByKeyFactory.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"
#include "reactions/reached/kinds/enemies/attackings/IFightingAttackingFactory.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The player's fighting strike for each enemy kind it fights; the hobo and the giant boss share one.
class FightingAttackingFactory
    : public Core::Factories::ByKey::ByKeyFactory<
          Gameplay::Items::ItemKind,
          Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Attackings::IFightingAttacking>,
      public virtual IFightingAttackingFactory {
public:
    using Interfaces = Platform::DI::List<IFightingAttackingFactory>;
    using ByKeyFactory::ByKeyFactory;

    std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
