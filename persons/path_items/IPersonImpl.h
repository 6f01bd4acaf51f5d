#pragma once

#include "persons/path_items/IPerson.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::PathItems {

// Marks the shared person core that every person-kind facade creates for itself and forwards to.
struct IPersonImpl : public virtual IPerson {
    using Bases = Platform::DI::List<IPerson>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::PathItems
