/*
 * Creates path items from the setups a navigator hands out for a player position. SpawnPlayerAsync
 * must run first: it creates the navigator that the later loop also queries, and it insists on a
 * player. Both go through TrySpawnAsync, which asks for the window, and SpawnAsync, which creates
 * the items and registers them with the item provider.
 */
#include "gameplay/spawning/spawners/Spawner.h"

#include <utility>

#include "core/utils/logs/KavuException.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "gameplay/spawning/providers/scopes/ISpawnerScopeProvider.h"
#include "platform/async/Waits.h"
#include "platform/engine/Errors.h"

namespace Kavu::Brask::Gameplay::Spawning::Spawners {

namespace Async = Platform::Async;
namespace Navigators = Application::Episodes::Navigators;
using Application::Episodes::Built::BuiltItemSetup;
using Core::Utils::Logs::KavuException;
using Items::Persons::Players::IPlayer;

Spawner::Spawner(std::shared_ptr<Navigators::ISpawnerItemSetupNavigatorFactory> spawnerItemSetupNavigatorFactory,
                 std::shared_ptr<Core::DI::Instances::IInstanceSetter<IPlayer>> instanceSetter,
                 Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFactory,
                 std::shared_ptr<Items::Providers::IItemProvider> itemProvider,
                 std::shared_ptr<Providers::Scopes::Groups::ISpawnerGroupScopeProvider> spawnerGroupScopeProvider)
    : _episodeManagerFactory(std::move(episodeManagerFactory)),
      _instanceSetter(std::move(instanceSetter)),
      _itemProvider(std::move(itemProvider)),
      _spawnerGroupScopeProvider(std::move(spawnerGroupScopeProvider)),
      _spawnerItemSetupNavigatorFactory(std::move(spawnerItemSetupNavigatorFactory)) {}

Async::Task<std::shared_ptr<IPlayer>> Spawner::SpawnPlayerAsync() {
    _builtEpisode = _episodeManagerFactory()->GetBuiltEpisode();
    _spawnerNavigator = _spawnerItemSetupNavigatorFactory->Create(_builtEpisode);
    const auto result = co_await TrySpawnAsync(Navigators::PlayerPosition::Start(), _spawnerNavigator);
    if (!result.Success()) {
        throw KavuException("SpawnPlayerAsync failed");
    }
    // Success only means that the window held setups, so the player needs a check of its own.
    if (!result.Player()) {
        throw KavuException("Player has not been spawned");
    }
    // Published only after both checks, so a failed first pass sets no instance.
    _instanceSetter->Set(result.Player());
    co_return result.Player();
}

Async::Task<> Spawner::SpawnAcrossPlayerPathAsync(std::shared_ptr<IPlayer> player) {
    while (player->IsAlive() && !_spawnCancellationTokenSource.IsCancellationRequested()) {
        const auto award = co_await player->AwaitNextItemPassedAsync();
        _itemProvider->ReorderItems();
        co_await Async::Delay(SpawnIntervalMs, _spawnCancellationTokenSource.Token());
        // The distance is read after the delay, so the window fits where the player is now. An
        // empty window is no error here, unlike in the first pass.
        const auto result = co_await TrySpawnAsync(Navigators::PlayerPosition(player->Distance()), _spawnerNavigator);
    }
}

void Spawner::Dispose() {
    _spawnCancellationTokenSource.Cancel();
}

Async::Task<SpawningResult> Spawner::TrySpawnAsync(Navigators::PlayerPosition position,
                                                   std::shared_ptr<Navigators::ISpawnerNavigator> navigator) {
    const auto navigation = navigator->TryGet(position);
    if (!navigation.HasItems()) {
        co_return SpawningResult({}, nullptr, false);
    }
    co_return co_await SpawnAsync(navigation.SpawnedItemSetups());
}

Async::Task<SpawningResult> Spawner::SpawnAsync(std::vector<BuiltItemSetup> builtItemSetups) {
    std::vector<SpawnedItem> spawned;
    std::shared_ptr<IPlayer> player;
    // Setups are awaited one after another, which keeps the spawned list in setup order.
    for (std::size_t i = 0; i < builtItemSetups.size(); ++i) {
        const auto setup = builtItemSetups[i];
        const auto key = setup.ItemSetup()->Key();
        // The group key picks the group scope and the spawner key the scope within it: a wall trap
        // goes through Trap (20) to WallTrap (40). Either scope is created on its first request.
        const auto spawnerScope =
            _spawnerGroupScopeProvider->GetOrAdd(key.GroupKey())->GetSpawnerScopeProvider()->GetOrAdd(key.Key());
        const auto item = co_await setup.ItemSetup()->CreateAsync(spawnerScope, setup.Distance());
        // A setup may yield no item; it is skipped and the pass still counts as a success.
        if (!item) {
            continue;
        }
        spawned.emplace_back(item, setup.Index());
        // Registered before the next setup starts, so items made earlier stay registered if a
        // later creation throws.
        _itemProvider->AddRange({item});
        if (item->ItemKind() == Items::ItemKind::Player) {
            player = std::dynamic_pointer_cast<IPlayer>(item);
            // The kind is only a label, so an item marked Player that is not an IPlayer stops the
            // pass instead of leaving the player silently null.
            if (!player) {
                throw Platform::Engine::InvalidCastError("An item of kind Player is no player");
            }
        }
    }
    co_return SpawningResult(std::move(spawned), std::move(player), true);
}

}  // namespace Kavu::Brask::Gameplay::Spawning::Spawners
