#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "animation_tables/factories/by_key/IReachedItemGapFactory.h"
#include "app/episodes/built/BuiltItemSetup.h"
#include "app/episodes/built/IBuiltEpisode.h"
#include "content/persons/PlayerTemplates.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "gameplay/positioning/gaps/PositiveReachedItemGap.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/interactables/IHasPendulumKind.h"
#include "gameplay/spawning/path_items/setup/traps/UpDownTrapSetup.h"
#include "persons/player/installations/PlayerScope.h"
#include "platform/async/Task.h"
#include "platform/di/Impl.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"
#include "platform/engine/SceneObject.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/pendulum/PendulumKind.h"
#include "timing/pendulum/timings/Timing.h"
#include "timing/tutorial/ISlowMotionPresenter.h"

// A run of the real player towards one wall: the episode of the player and the wall, and the player with the
// wall's reaction in place.
namespace Kavu::Testing::Integration {

// The tutorial's player at the start and one wall ahead of it at `wallDistance` on the player's level, with its own
// bar.
class PlayerAndWallAheadEpisode : public Brask::Application::Episodes::Built::IBuiltEpisode {
public:
    PlayerAndWallAheadEpisode(const Brask::Application::Episodes::Built::IBuiltEpisode& tutorial, float wallDistance,
                              Brask::Gameplay::Timings::Pendulum::PendulumKind wallBar) {
        namespace Traps = Brask::Gameplay::Spawning::PathItems::Setup::Traps;
        for (const auto& entry : tutorial.GetItemSetups()) {
            if (entry.ItemSetup()->Key().Key() == Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey::Player) {
                _setups.emplace_back(entry.ItemSetup(), 0, 0.0f);
                _setups.emplace_back(
                    std::make_shared<Traps::UpDownTrapSetup>(Traps::UpDownTrapKind::Wall, wallDistance,
                                                             entry.ItemSetup()->GroundLevel(), wallBar),
                    2, wallDistance);
                return;
            }
        }
    }

    const std::vector<Brask::Application::Episodes::Built::BuiltItemSetup>& GetItemSetups() const override {
        return _setups;
    }
    std::vector<Brask::Application::Episodes::Built::BuiltItemSetup> GetKeys() const override { return {}; }

private:
    std::vector<Brask::Application::Episodes::Built::BuiltItemSetup> _setups;
};

// The player's reaction to a wall, as far as a run needs it: the player answers the wall's own bar, shown, with no
// slow-motion presenters. Whatever the wall is worth comes with passing it, through the handling loop's award, so
// the reaction pays nothing itself. It keeps what it saw for the test to read.
class WallReaction : public virtual Brask::Gameplay::Items::Handling::IItemHandler,
                     public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Brask::Gameplay::Timings::Input::IUserInputAwaiter>>;
    using Interfaces = Platform::DI::List<Brask::Gameplay::Items::Handling::IItemHandler>;

    explicit WallReaction(std::shared_ptr<Brask::Gameplay::Timings::Input::IUserInputAwaiter> userInputAwaiter)
        : _userInputAwaiter(std::move(userInputAwaiter)) {}

    Platform::Async::Task<> HandleAsync(
        std::shared_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>> nextItem) override {
        const auto wall =
            std::dynamic_pointer_cast<Brask::Gameplay::Spawning::PathItems::Factories::Interactables::IHasPendulumKind>(
                nextItem);
        if (!wall) {
            throw Platform::Engine::InvalidCastError("The reached item has no bar of its own");
        }
        reached = nextItem;
        const Brask::Gameplay::Timings::Pendulum::Timings::Timing timing =
            co_await _userInputAwaiter->AwaitUserInputAsync(
                wall->PendulumKind(),
                std::vector<std::shared_ptr<Brask::Gameplay::Tutorials::Presenters::ISlowMotionPresenter>>{});
        judgements.push_back(timing);
    }

    // Weak: the item belongs to its own scope.
    std::weak_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>> reached;
    std::vector<Brask::Gameplay::Timings::Pendulum::Timings::Timing> judgements;

private:
    std::shared_ptr<Brask::Gameplay::Timings::Input::IUserInputAwaiter> _userInputAwaiter;
};

class WallReachGap : public Brask::Gameplay::Gaps::PositiveReachedItemGap, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::Gaps::IReachedItemGap>;
};

class WallReactionTable
    : public Brask::Core::Factories::ByKey::ByKeyFactory<Brask::Gameplay::Items::ItemKind,
                                                         Brask::Gameplay::Items::Handling::IItemHandler>,
      public virtual Brask::Generated::Factories::ByKey::IItemHandlerFactory {
public:
    using Interfaces = Platform::DI::List<Brask::Generated::Factories::ByKey::IItemHandlerFactory>;
    using ByKeyFactory::ByKeyFactory;

    std::map<Brask::Gameplay::Items::ItemKind, Platform::DI::Impl> ImplementationsByKey() const override {
        return {{Brask::Gameplay::Items::ItemKind::Wall, Platform::DI::Impl::Of<WallReaction>()}};
    }
};

class WallReachGapTable : public Brask::Core::Factories::ByKey::ByKeyFactory<Brask::Gameplay::Items::ItemKind,
                                                                             Brask::Gameplay::Gaps::IReachedItemGap>,
                          public virtual Brask::Generated::Factories::ByKey::IReachedItemGapFactory {
public:
    using Interfaces = Platform::DI::List<Brask::Generated::Factories::ByKey::IReachedItemGapFactory>;
    using ByKeyFactory::ByKeyFactory;

    std::map<Brask::Gameplay::Items::ItemKind, Platform::DI::Impl> ImplementationsByKey() const override {
        return {{Brask::Gameplay::Items::ItemKind::Wall, Platform::DI::Impl::Of<WallReachGap>()}};
    }
};

// What the player's reactions will register, cut down to a wall: the reaction and reach-gap tables with each entry
// by its own type, and the player's own gap awaiter. Fights need none of the rest, and a run meets no enemy.
class WallReactionsInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<WallReactionTable>()
            .RegisterSingleton<WallReachGapTable>()
            .RegisterSingleton<Brask::Gameplay::Gaps::GapAwaiter>();
    }
    void RegisterSingletonsAsSelf(Brask::Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) override {
        registrar.RegisterSingletonAsSelf<WallReaction>().RegisterSingletonAsSelf<WallReachGap>();
    }
};

// The ordinary player with the wall's reaction in place.
class WallRunPlayerScope : public Brask::Gameplay::Items::Persons::Players::Installations::PlayerScope {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PlayerScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<WallReactionsInstaller>();
    }
};

// The player's group of the content's episode scene, with the wall-run player in place of the content's player.
inline Content::Scenes::GameplayGroupTemplate WallRunPlayerGroup() {
    const auto item = Content::Persons::PlayerItemTemplate("Player", [](Platform::Engine::SceneObject& root) {
        Content::Persons::AddRunSounds(root);
        root.AddComponent<WallRunPlayerScope>();
    });
    return Content::Persons::PlayerGroupTemplate(Content::Persons::PlayerSpawnerTemplate(item));
}

}  // namespace Kavu::Testing::Integration
