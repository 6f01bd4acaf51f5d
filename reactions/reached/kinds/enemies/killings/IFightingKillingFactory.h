#pragma once

#include "core/factories/by_key/IByKeyFactory.h"
#include "gameplay/items/ItemKind.h"
#include "platform/di/List.h"
#include "reactions/reached/kinds/enemies/killings/IFightingKilling.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The finishing kill of each enemy kind.
struct IFightingKillingFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<
          Gameplay::Items::ItemKind,
          Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings::IFightingKilling> {
    using Bases = Platform::DI::List<Core::Factories::ByKey::IByKeyFactory<
        Gameplay::Items::ItemKind,
        Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings::IFightingKilling>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
