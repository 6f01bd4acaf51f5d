/*
 * Describes a prop to be placed on the path. The caller picks the spawner key, while the group and
 * the pendulum kind are the same for all props.
 */
#pragma once

#include "gameplay/spawning/path_items/factories/props/PropParameters.h"
#include "gameplay/spawning/path_items/setup/ItemSetup.h"

namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Props {

class PropSetup : public ItemSetup<Factories::Props::PropParameters> {
public:
    static constexpr Timings::Pendulum::PendulumKind PendulumKind = Timings::Pendulum::PendulumKind::Perfect1500;

    PropSetup(Spawners::Keys::SpawnerKey spawnerKey, float gap, std::int32_t groundLevel, std::int32_t id, bool hasKey)
        : ItemSetup(ItemKey(Spawners::Keys::SpawnerGroupKey::KeyElement, spawnerKey), gap, groundLevel),
          _id(id),
          _hasKey(hasKey) {}

    std::int32_t Id() const { return _id; }
    bool HasKey() const { return _hasKey; }

    Factories::Props::PropParameters GetPathItemParameters(float distance) const override {
        // The id stays with the setup, as PropParameters has no field for it; the key flag does
        // travel on to the item.
        return {distance, GroundLevel(), _hasKey, PendulumKind};
    }

private:
    std::int32_t _id;
    bool _hasKey;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::PathItems::Setup::Props
