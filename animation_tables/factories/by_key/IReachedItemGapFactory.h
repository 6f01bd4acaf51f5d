#pragma once

#include "core/factories/by_key/IByKeyFactory.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/positioning/gaps/IReachedItemGap.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The distance at which a person counts each kind of item as reached; each person scope registers its own table.
struct IReachedItemGapFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<Gameplay::Items::ItemKind, Gameplay::Gaps::IReachedItemGap> {
    using Bases = Platform::DI::List<
        Core::Factories::ByKey::IByKeyFactory<Gameplay::Items::ItemKind, Gameplay::Gaps::IReachedItemGap>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
