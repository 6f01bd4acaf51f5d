#pragma once

#include "core/factories/by_key/IByKeyFactory.h"
#include "gameplay/items/ItemKind.h"
#include "platform/di/List.h"
#include "reactions/reached/kinds/enemies/attackings/IFightingAttacking.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The player's fighting strike for each enemy kind.
struct IFightingAttackingFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<
          Gameplay::Items::ItemKind,
          Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Attackings::IFightingAttacking> {
    using Bases = Platform::DI::List<Core::Factories::ByKey::IByKeyFactory<
        Gameplay::Items::ItemKind,
        Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Attackings::IFightingAttacking>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
