#pragma once

#include <memory>

#include "gameplay/spawning/path_items/IItem.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Common {

// Constructs an item of one kind; each item kind registers it in its own item scope.
template <class TPathItemParameters>
struct IPathItemFactory {
    virtual ~IPathItemFactory() = default;

    // May give an empty pointer: no item for these parameters.
    virtual std::shared_ptr<IItem<TPathItemParameters>> Create(TPathItemParameters parameters) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Common
