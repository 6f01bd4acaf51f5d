/*
 * Carries a person's place on the path, its facing and its id from a setup to the factory that
 * makes the item.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Persons {

class PersonParameters : public Common::ItemParameters {
public:
    // Not explicit, so that the player and NPC setups can return it as a braced list.
    PersonParameters(float distance, std::int32_t groundLevel, bool backwardDirection, std::int32_t id)
        : ItemParameters(distance, groundLevel), _backwardDirection(backwardDirection), _id(id) {}

    bool BackwardDirection() const { return _backwardDirection; }
    std::int32_t Id() const { return _id; }

    bool operator==(const PersonParameters&) const = default;

private:
    bool _backwardDirection;
    std::int32_t _id;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Factories::Persons
