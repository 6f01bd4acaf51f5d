#pragma once

#include "gameplay/spawning/spawners/keys/SpawnerKey.h"

namespace Kavu::Brask::Application::Episodes::Configs::Base {

// The spawner keys of an episode's decoration and ground; None means absent.
struct IEpisodeSpawnerKeys {
    virtual ~IEpisodeSpawnerKeys() = default;

    virtual Gameplay::Spawning::Spawners::Keys::SpawnerKey ExtraSpawnerKey() const = 0;
    virtual Gameplay::Spawning::Spawners::Keys::SpawnerKey ExtraStuffSpawnerKey() const = 0;
    virtual Gameplay::Spawning::Spawners::Keys::SpawnerKey PropSpawnerKey() const = 0;
    virtual Gameplay::Spawning::Spawners::Keys::SpawnerKey GroundSpawnerKey() const = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Base
