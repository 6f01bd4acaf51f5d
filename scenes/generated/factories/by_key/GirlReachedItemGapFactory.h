/*
 * Declares a keyed factory from item kind to the gap used for reaching it; lookup comes from the
 * generic base, and only the map is given here.
 */
#pragma once

#include <map>

#include "animation_tables/factories/by_key/IReachedItemGapFactory.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/positioning/gaps/IReachedItemGap.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The gap at which the girl's loop reaches the giant, its only key.
class GirlReachedItemGapFactory
    : public Core::Factories::ByKey::ByKeyFactory<Gameplay::Items::ItemKind, Gameplay::Gaps::IReachedItemGap>,
      public virtual IReachedItemGapFactory {
public:
    using Interfaces = Platform::DI::List<IReachedItemGapFactory>;
    using ByKeyFactory::ByKeyFactory;

    // The key set should follow the girl's handler table: a kind in one and not the other would
    // have a gap without a handler, or the reverse.
    std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
