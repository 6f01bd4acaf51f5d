#pragma once

#include "core/factories/by_key/IByKeyFactory.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// A person's reaction to each kind of item it reaches; each person scope registers its own table.
struct IItemHandlerFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<Gameplay::Items::ItemKind,
                                                           Gameplay::Items::Handling::IItemHandler> {
    using Bases = Platform::DI::List<
        Core::Factories::ByKey::IByKeyFactory<Gameplay::Items::ItemKind, Gameplay::Items::Handling::IItemHandler>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
