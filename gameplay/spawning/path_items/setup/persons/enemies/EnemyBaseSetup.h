/*
 * Adds a facing and an id to the common setup, for enemies with differing parameter types.
 */
#pragma once

#include "gameplay/spawning/path_items/setup/ItemSetup.h"
#include "gameplay/spawning/path_items/setup/persons/IPersonSetup.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies {

template <class TParameters>
class EnemyBaseSetup : public ItemSetup<TParameters>, public virtual IPersonSetup {
public:
    bool BackwardDirection() const { return _backwardDirection; }
    std::int32_t Id() const { return _id; }

protected:
    // Protected, as this class stays abstract: a derived setup chooses the key and implements
    // GetPathItemParameters, reading both values through the getters.
    EnemyBaseSetup(ItemKey key, float gap, std::int32_t groundLevel, bool backwardDirection, std::int32_t id)
        : ItemSetup<TParameters>(key, gap, groundLevel), _backwardDirection(backwardDirection), _id(id) {}

private:
    bool _backwardDirection;
    std::int32_t _id;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies
