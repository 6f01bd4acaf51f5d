/*
 * Gives extras a parameter type of their own without new fields, because the factory is looked up
 * by type.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Extras {

class ExtraParameters : public Factories::Common::ItemParameters {
public:
    using ItemParameters::ItemParameters;

    bool operator==(const ExtraParameters&) const = default;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Extras
