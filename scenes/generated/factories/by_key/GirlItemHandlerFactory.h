/*
 * Declares a keyed factory from item kind to handler: the class adds only the map of
 * implementations and takes its constructors and the rest from the generic base.
 */
#pragma once

#include <map>

#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The girl's loop handles the giant alone.
class GirlItemHandlerFactory
    : public Core::Factories::ByKey::ByKeyFactory<Gameplay::Items::ItemKind, Gameplay::Items::Handling::IItemHandler>,
      public virtual IItemHandlerFactory {
public:
    using Interfaces = Platform::DI::List<IItemHandlerFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Builds a fresh map on each call, so changing the result leaves the factory untouched.
    std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
