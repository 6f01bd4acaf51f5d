/*
 * Declares a factory that picks a finishing kill by item kind. The ByKeyFactory base is given the
 * key and product types, and this class adds the table that links them.
 */
#pragma once

#include <map>

#include "core/factories/by_key/ByKeyFactory.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"
#include "reactions/reached/kinds/enemies/killings/IFightingKillingFactory.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The player's finishing kill for each enemy kind it fights.
class FightingKillingFactory
    : public Core::Factories::ByKey::ByKeyFactory<
          Gameplay::Items::ItemKind,
          Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings::IFightingKilling>,
      public virtual IFightingKillingFactory {
public:
    using Interfaces = Platform::DI::List<IFightingKillingFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Returns a fresh map by value, so changing the result does not alter the factory.
    std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
