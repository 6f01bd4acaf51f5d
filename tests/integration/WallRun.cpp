/*
 * Supplies the parts of a run in which the player meets one wall and then a check point.
 * AddApplication comes first: it registers the content and yields the application whose episode
 * holds the player, the wall and the check point. ComposeScene takes that application and builds
 * the gameplay scene with a player whose scope swaps in two small tables, and PlayerSpawnerScope
 * then digs the player's spawner scope out of the result. During the run the tables lead to
 * WallReaction, which stores the item and the timing judged, and to EpisodeEndReaction, which
 * unloads the scene.
 */
#include "tests/integration/WallRun.h"

#include <string>
#include <utility>

#include "content/Content.h"
#include "content/persons/PlayerTemplates.h"
#include "content/scenes/GameplayScene.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "gameplay/spawning/path_items/setup/check_points/CheckPointSetup.h"
#include "gameplay/spawning/path_items/setup/traps/UpDownTrapSetup.h"
#include "gameplay/spawning/providers/scopes/ISpawnerScopeProvider.h"
#include "gameplay/spawning/providers/scopes/groups/ISpawnerGroupScopeProvider.h"
#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/SceneLoading.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "timing/tutorial/ISlowMotionPresenter.h"

namespace Kavu::Testing::Integration::WallRun {
namespace {

namespace App = Brask::Application;
namespace ByKey = Brask::Generated::Factories::ByKey;
namespace DI = Platform::DI;
namespace Gameplay = Brask::Gameplay;
namespace Registrars = Brask::Core::DI::Registrars;
using Gameplay::Items::ItemKind;

// Keeps the inherited gap behaviour unchanged and adds just the interface list, so that the
// container can register it and the table below can name it.
class WallReachGap : public Gameplay::Gaps::PositiveReachedItemGap, public virtual Platform::Engine::Managed {
public:
    using Interfaces = DI::List<Gameplay::Gaps::IReachedItemGap>;
};

class WallReactionTable
    : public Brask::Core::Factories::ByKey::ByKeyFactory<ItemKind, Gameplay::Items::Handling::IItemHandler>,
      public virtual ByKey::IItemHandlerFactory {
public:
    using Interfaces = DI::List<ByKey::IItemHandlerFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Each type named here also has to be registered as itself in WallReactionsInstaller. An item
    // kind other than these two has no reaction in this table, so a path for this player should
    // hold no others that it reaches.
    std::map<ItemKind, DI::Impl> ImplementationsByKey() const override {
        return {{ItemKind::Wall, DI::Impl::Of<WallReaction>()},
                {ItemKind::CheckPoint, DI::Impl::Of<EpisodeEndReaction>()}};
    }
};

class WallReachGapTable : public Brask::Core::Factories::ByKey::ByKeyFactory<ItemKind, Gameplay::Gaps::IReachedItemGap>,
                          public virtual ByKey::IReachedItemGapFactory {
public:
    using Interfaces = DI::List<ByKey::IReachedItemGapFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Both kinds share one gap type, which is why the installer registers WallReachGap once for
    // two entries.
    std::map<ItemKind, DI::Impl> ImplementationsByKey() const override {
        return {{ItemKind::Wall, DI::Impl::Of<WallReachGap>()}, {ItemKind::CheckPoint, DI::Impl::Of<WallReachGap>()}};
    }
};

// The player's reaction and reach-gap tables cut down to a wall's tap and the check point, registered after the real
// ones so that they are the ones used, each entry by its own type.
// Fights need none of the rest, and a run meets no enemy.
class WallReactionsInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<WallReactionTable>().RegisterSingleton<WallReachGapTable>();
    }
    // The tables name concrete types, so these are registered under their own type and not just
    // their interface. As singletons they also let a test resolve WallReaction and read the very
    // instance that handled the wall.
    void RegisterSingletonsAsSelf(Registrars::IKavuSingletonAsSelfRegistrar& registrar) override {
        registrar.RegisterSingletonAsSelf<WallReaction>()
            .RegisterSingletonAsSelf<EpisodeEndReaction>()
            .RegisterSingletonAsSelf<WallReachGap>();
    }
};

}  // namespace

WallReaction::WallReaction(std::shared_ptr<Gameplay::Timings::Input::IUserInputAwaiter> userInputAwaiter)
    : _userInputAwaiter(std::move(userInputAwaiter)) {}

// Stores the item before waiting and the judgement after it. While the bar is still unanswered,
// `reached` is therefore already set and `judgements` has not grown, so its size counts the
// answered walls.
Platform::Async::Task<> WallReaction::HandleAsync(std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>> nextItem) {
    const auto wall =
        std::dynamic_pointer_cast<Gameplay::Spawning::PathItems::Factories::Interactables::IHasPendulumKind>(nextItem);
    // The cast gives null both for an item without a bar and for a null item. Either way it throws
    // before `reached` is touched.
    if (!wall) {
        throw Platform::Engine::InvalidCastError("The reached item has no bar of its own");
    }
    reached = nextItem;
    // A named local lives in the coroutine's frame until the wait is over, so the awaiter may hold
    // on to it by reference.
    const std::vector<std::shared_ptr<Gameplay::Tutorials::Presenters::ISlowMotionPresenter>> noPresenters;
    const auto timing = co_await _userInputAwaiter->AwaitUserInputAsync(wall->PendulumKind(), noPresenters);
    judgements.push_back(timing);
}

Platform::Async::Task<> EpisodeEndReaction::HandleAsync(std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>>) {
    // The name is copied into a string that lasts as long as the unloading. The task completes
    // only once that is done, and the item passed in is not looked at.
    const std::string scene(Content::Scenes::GameplaySceneName);
    co_await Platform::Scenes::SceneLoading::UnloadAsync(scene);
}

void WallRunPlayerScope::RegisterInstallers(Registrars::IKavuInstallerRegistrar& registrar) {
    // The base call must stay first: with the two swapped, PlayerScope's own tables would be
    // registered last and win over the short ones.
    PlayerScope::RegisterInstallers(registrar);
    registrar.RegisterInstaller<WallReactionsInstaller>();
}

PlayerAndWallAheadEpisode::PlayerAndWallAheadEpisode(const App::Episodes::Built::IBuiltEpisode& tutorial,
                                                     float wallDistance) {
    // Moves the check point along with the wall, keeping the usual gap of 70 - 40 = 30. A wall at
    // 100 puts it at 130.
    const float checkPointDistance = wallDistance + (CheckPointDistance - WallDistance);
    using Gameplay::Spawning::PathItems::Setup::Traps::UpDownTrapKind;
    using Gameplay::Spawning::PathItems::Setup::Traps::UpDownTrapSetup;
    // Searches the tutorial for its player, whose setup is reused at distance zero. The wall and
    // the check point take their ground level from it, which keeps the three on one level.
    for (const auto& entry : tutorial.GetItemSetups()) {
        if (entry.ItemSetup()->Key().Key() == Gameplay::Spawning::Spawners::Keys::SpawnerKey::Player) {
            _setups.emplace_back(entry.ItemSetup(), 0, 0.0f);
            _setups.emplace_back(std::make_shared<UpDownTrapSetup>(UpDownTrapKind::Wall, wallDistance,
                                                                   entry.ItemSetup()->GroundLevel(), WallBar),
                                 2, wallDistance);
            _setups.emplace_back(
                std::make_shared<Gameplay::Spawning::PathItems::Setup::CheckPoints::CheckPointSetup>(
                    Gameplay::Spawning::PathItems::Setup::CheckPoints::CheckPointKind::CheckPointFinish,
                    checkPointDistance, entry.ItemSetup()->GroundLevel()),
                3, checkPointDistance);
            // Stops at the first player, as a second one would add another wall and check point.
            // If the tutorial has no player, the episode stays empty.
            return;
        }
    }
}

std::shared_ptr<PlayerApplicationStandIn> AddApplication(Platform::Engine::Scene& parent, float wallDistance) {
    using App::Episodes::Configs::Base::EpisodeKind;
    // Registers with the current headless engine, so one must already be running when this is
    // called.
    Content::RegisterAll(Platform::Engine::HeadlessEngine::Current());
    Episodes::ConfigFactory configs;
    Episodes::TableBalanceFactory balances;
    const auto tutorial =
        configs.Create(EpisodeKind::Tutorial)
            ->Build(balances.Create(EpisodeKind::Tutorial), std::make_shared<Episodes::CountingKeysIssuer>(1));
    // The callback captures locals by reference, so it has to run before AddComponent returns. The
    // episode reads the tutorial in its constructor and keeps no reference to it.
    return parent.CreateChild("Application")->AddComponent<PlayerApplicationStandIn>([&](auto& standIn) {
        standIn.manager->builtEpisode = std::make_shared<PlayerAndWallAheadEpisode>(*tutorial, wallDistance);
    });
}

std::shared_ptr<Gameplay::Installations::GameplayScope> ComposeScene(
    const std::shared_ptr<PlayerApplicationStandIn>& application) {
    namespace Persons = Content::Persons;
    // The templates nest from the inside out: the player item goes into a spawner, the spawner
    // into a group, and that group is the one handed to the scene. The wall-run scope is attached
    // to the item's root, so the replaced reactions apply to this player.
    const auto item = Persons::PlayerItemTemplate("Player", [](Platform::Engine::SceneObject& root) {
        Persons::AddRunSounds(root);
        root.AddComponent<WallRunPlayerScope>();
    });
    return ComposeGameplayScene(application, {Persons::PlayerGroupTemplate(Persons::PlayerSpawnerTemplate(item))});
}

std::shared_ptr<Platform::DI::ContainerScope> PlayerSpawnerScope(
    const std::shared_ptr<Gameplay::Installations::GameplayScope>& gameplayScope) {
    using Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
    using Gameplay::Spawning::Spawners::Keys::SpawnerKey;
    // Walks down two levels, from the gameplay scope to the player group and from there to the
    // player's spawner, both looked up by key.
    const auto spawner =
        gameplayScope->Resolve<Gameplay::Spawning::Providers::Scopes::Groups::ISpawnerGroupScopeProvider>()
            ->GetOrAdd(SpawnerGroupKey::Player)
            ->GetSpawnerScopeProvider()
            ->GetOrAdd(SpawnerKey::Player);
    // Gives null if the spawner's scope is not a ContainerScope, so a caller should check before
    // resolving from it.
    return std::dynamic_pointer_cast<DI::ContainerScope>(spawner);
}

}  // namespace Kavu::Testing::Integration::WallRun
