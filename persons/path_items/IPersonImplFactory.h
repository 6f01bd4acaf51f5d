#pragma once

#include <memory>

#include "gameplay/items/ItemKind.h"
#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "persons/path_items/IPerson.h"

namespace Kavu::Brask::Gameplay::Items::Persons::PathItems {

// Makes a new person core from the person scope's parts on every call; nothing is cached.
struct IPersonImplFactory {
    virtual ~IPersonImplFactory() = default;

    virtual std::shared_ptr<IPerson> Create(const Spawning::PathItems::Factories::Persons::PersonParameters& parameters,
                                            Items::ItemKind itemKind) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::PathItems
