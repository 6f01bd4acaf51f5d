#pragma once

#include <memory>

#include "gameplay/items/ItemKind.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/common/IItemParameters.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems {

// Makes the one item core of an item scope; the item's constructor calls it.
struct IPathItemImplFactory {
    virtual ~IPathItemImplFactory() = default;

    virtual std::shared_ptr<IItem<>> Create(Items::ItemKind itemKind,
                                            const Factories::Common::IItemParameters& parameters) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems
