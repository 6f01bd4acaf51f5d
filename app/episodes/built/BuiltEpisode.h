/*
 * Declares the finished path of an episode and the factory that makes one. A caller hands the
 * factory the setups in path order and the spawner key for the ground; the constructor computes
 * the whole path from them, and afterwards it is only read through IBuiltEpisode.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/episodes/built/IBuiltEpisode.h"
#include "gameplay/spawning/spawners/keys/SpawnerKey.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Episodes::Built {

class BuiltEpisode : public virtual IBuiltEpisode, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IBuiltEpisode>;
    using ItemSetups = std::vector<std::shared_ptr<Gameplay::Spawning::PathItems::Setup::IItemSetup>>;

    // Throws when two items overlap so far that the ground between them would have a negative length.
    BuiltEpisode(const ItemSetups& itemSetups, Gameplay::Spawning::Spawners::Keys::SpawnerKey groundSpawnerKey);

    // The reference points into this object, so it is valid only as long as the episode lives;
    // GetKeys returns copies instead.
    const std::vector<BuiltItemSetup>& GetItemSetups() const override { return _itemSetups; }
    std::vector<BuiltItemSetup> GetKeys() const override;

private:
    void FillItemsByDistance(const ItemSetups& itemSetups, Gameplay::Spawning::Spawners::Keys::SpawnerKey groundKey);

    // Filled once by the constructor and not changed afterwards. For n setups, n above zero, it
    // holds 2n - 1 entries: three setups give five.
    std::vector<BuiltItemSetup> _itemSetups;
};

struct IBuiltEpisodeFactory {
    virtual ~IBuiltEpisodeFactory() = default;

    virtual std::shared_ptr<IBuiltEpisode> Create(const BuiltEpisode::ItemSetups& itemSetups,
                                                  Gameplay::Spawning::Spawners::Keys::SpawnerKey groundSpawnerKey) = 0;
};

// Keeps no state, so every Create gives an independent path; an exception from the BuiltEpisode
// constructor passes through to the caller.
class BuiltEpisodeFactory : public virtual IBuiltEpisodeFactory, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IBuiltEpisodeFactory>;

    std::shared_ptr<IBuiltEpisode> Create(const BuiltEpisode::ItemSetups& itemSetups,
                                          Gameplay::Spawning::Spawners::Keys::SpawnerKey groundSpawnerKey) override {
        return std::make_shared<BuiltEpisode>(itemSetups, groundSpawnerKey);
    }
};

}  // namespace Kavu::Brask::Application::Episodes::Built
