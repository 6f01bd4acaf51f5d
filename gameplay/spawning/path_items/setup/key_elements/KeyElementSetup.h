/*
 * Sets up a hydrant or a road sign as an interactable item. The kind is used up in the
 * constructor: afterwards the setup knows just the key made from it.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "gameplay/spawning/path_items/setup/ItemSetup.h"
#include "gameplay/spawning/path_items/setup/key_elements/KeyElementKind.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::KeyElements {

class KeyElementSetup : public ItemSetup<Factories::Interactables::InteractableItemParameters> {
public:
    // Whatever the builder uses for its traps, a key element's bar is always this one.
    static constexpr Timings::Pendulum::PendulumKind PendulumKind = Timings::Pendulum::PendulumKind::Perfect2000;

    // Takes no pendulum kind, unlike the enemy setup; throws a KavuException for None.
    KeyElementSetup(KeyElementKind keyElementKind, float gap, std::int32_t groundLevel);

    // Static, as the constructor needs the key before the object exists.
    static ItemKey GetKey(KeyElementKind keyElementKind);
    static Spawners::Keys::SpawnerKey GetSpawnerKey(KeyElementKind keyElementKind);

    Factories::Interactables::InteractableItemParameters GetPathItemParameters(float distance) const override;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::KeyElements
