/*
 * Declares the spawner that fills the path ahead of the player, with its injected services and the
 * state its passes share. The first pass sets the navigator, the loop reuses it, and disposal
 * signals the loop through one cancellation source.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/episodes/built/BuiltItemSetup.h"
#include "app/episodes/built/IBuiltEpisode.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "app/episodes/navigators/ISpawnerNavigator.h"
#include "app/episodes/navigators/PlayerPosition.h"
#include "core/di/instances/IInstanceSetter.h"
#include "gameplay/items/providers/IItemProvider.h"
#include "gameplay/spawning/providers/scopes/groups/ISpawnerGroupScopeProvider.h"
#include "gameplay/spawning/spawners/ISpawner.h"
#include "gameplay/spawning/spawners/SpawningResult.h"
#include "persons/player/IPlayer.h"
#include "platform/async/Cancellation.h"
#include "platform/di/Func.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Spawning::Spawners {

// Lays the episode's built setups along the path, one at a time inside the scope tree, registering each item as
// it is made; the first pass publishes the player, the loop spawns what entered the window after each passed
// item. Passes never overlap. The loop ends with the scene: the scope's disposal cancels it.
class Spawner : public virtual ISpawner,
                public virtual Platform::DI::IDisposable,
                public virtual Platform::Engine::Managed {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Application::Episodes::Navigators::ISpawnerItemSetupNavigatorFactory>,
                           std::shared_ptr<Core::DI::Instances::IInstanceSetter<Items::Persons::Players::IPlayer>>,
                           Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager>,
                           std::shared_ptr<Items::Providers::IItemProvider>,
                           std::shared_ptr<Providers::Scopes::Groups::ISpawnerGroupScopeProvider>>;
    using Interfaces = Platform::DI::List<ISpawner>;

    // Pause between a passed item and the spawn pass it triggers, in milliseconds.
    static constexpr std::int32_t SpawnIntervalMs = 1000;

    Spawner(std::shared_ptr<Application::Episodes::Navigators::ISpawnerItemSetupNavigatorFactory>
                spawnerItemSetupNavigatorFactory,
            std::shared_ptr<Core::DI::Instances::IInstanceSetter<Items::Persons::Players::IPlayer>> instanceSetter,
            Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFactory,
            std::shared_ptr<Items::Providers::IItemProvider> itemProvider,
            std::shared_ptr<Providers::Scopes::Groups::ISpawnerGroupScopeProvider> spawnerGroupScopeProvider);

    // Call this before SpawnAcrossPlayerPathAsync, which relies on the navigator created here.
    // Throws if the start window is empty or holds no player.
    Platform::Async::Task<std::shared_ptr<Items::Persons::Players::IPlayer>> SpawnPlayerAsync() override;
    // Passes follow one another because each is awaited before the loop tests the player again.
    Platform::Async::Task<> SpawnAcrossPlayerPathAsync(
        std::shared_ptr<Items::Persons::Players::IPlayer> player) override;

    // Requests cancellation and returns at once, without waiting for the loop to finish. The
    // loop's own condition and the delay observe the request; the wait for the next passed item is
    // given no token.
    void Dispose() override;

private:
    // Returns an unsuccessful, empty result when the navigator has nothing for the position; the
    // caller decides whether that is an error.
    Platform::Async::Task<SpawningResult> TrySpawnAsync(
        Application::Episodes::Navigators::PlayerPosition position,
        std::shared_ptr<Application::Episodes::Navigators::ISpawnerNavigator> navigator);
    // Takes the list by value so that the coroutine frame owns it across the suspensions between
    // items.
    Platform::Async::Task<SpawningResult> SpawnAsync(
        std::vector<Application::Episodes::Built::BuiltItemSetup> builtItemSetups);

    // A factory rather than the manager itself: it is called when SpawnPlayerAsync runs, not at
    // construction.
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> _episodeManagerFactory;
    std::shared_ptr<Core::DI::Instances::IInstanceSetter<Items::Persons::Players::IPlayer>> _instanceSetter;
    std::shared_ptr<Items::Providers::IItemProvider> _itemProvider;
    // Never reset, so a loop started after Dispose ends at its first check.
    Platform::Async::CancellationSource _spawnCancellationTokenSource;
    std::shared_ptr<Providers::Scopes::Groups::ISpawnerGroupScopeProvider> _spawnerGroupScopeProvider;
    std::shared_ptr<Application::Episodes::Navigators::ISpawnerItemSetupNavigatorFactory>
        _spawnerItemSetupNavigatorFactory;
    std::shared_ptr<Application::Episodes::Built::IBuiltEpisode> _builtEpisode;
    // Null until SpawnPlayerAsync assigns it. The first pass and the loop share this one
    // navigator, so both work from the same built episode.
    std::shared_ptr<Application::Episodes::Navigators::ISpawnerNavigator> _spawnerNavigator;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Spawners
