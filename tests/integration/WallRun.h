#pragma once

#include <map>
#include <memory>
#include <vector>

#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "animation_tables/factories/by_key/IReachedItemGapFactory.h"
#include "app/episodes/built/BuiltItemSetup.h"
#include "app/episodes/built/IBuiltEpisode.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/PositiveReachedItemGap.h"
#include "gameplay/scene/installations/GameplayScope.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "persons/player/installations/PlayerScope.h"
#include "platform/async/Task.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Impl.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "tests/integration/PlayerApplicationStandIn.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/pendulum/PendulumKind.h"
#include "timing/pendulum/timings/Timing.h"

// The player of the content's episode scene running to one wall on a path of its own: what the player-run tests
// stand on.
namespace Kavu::Testing::Integration::WallRun {

constexpr float WallDistance = 40.0f;
// The path ends, as an episode's does, at a check point behind the wall.
constexpr float CheckPointDistance = 70.0f;
constexpr Brask::Gameplay::Timings::Pendulum::PendulumKind WallBar =
    Brask::Gameplay::Timings::Pendulum::PendulumKind::Bad40Normal80Perfect2000;
// The scene's tap zone, where a run's taps go.
constexpr const char* TapZonePath = "GameplayScene/GameplayScope/GameplayCanvas/TapZone";

// The player's reaction to a wall, as far as a run needs it: the player answers the wall's own bar, shown, with no
// slow-motion presenters. Whatever the wall is worth comes with passing it, through the handling loop's award, so
// the reaction pays nothing itself. It keeps what it saw for the test to read.
class WallReaction : public virtual Brask::Gameplay::Items::Handling::IItemHandler,
                     public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Brask::Gameplay::Timings::Input::IUserInputAwaiter>>;
    using Interfaces = Platform::DI::List<Brask::Gameplay::Items::Handling::IItemHandler>;

    explicit WallReaction(std::shared_ptr<Brask::Gameplay::Timings::Input::IUserInputAwaiter> userInputAwaiter);

    Platform::Async::Task<> HandleAsync(std::shared_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>> nextItem) override;

    // Weak: the item belongs to its own scope.
    std::weak_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>> reached;
    std::vector<Brask::Gameplay::Timings::Pendulum::Timings::Timing> judgements;

private:
    std::shared_ptr<Brask::Gameplay::Timings::Input::IUserInputAwaiter> _userInputAwaiter;
};

// The player's reaction to the check point, as far as the end of a run needs it: the episode ends there, its scene
// replaced by the next one, and the reaction waits for that as the check point's own reaction waits for the next
// episode's load. Here the next scene is none: the episode scene is unloaded.
class EpisodeEndReaction : public virtual Brask::Gameplay::Items::Handling::IItemHandler,
                           public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::Items::Handling::IItemHandler>;

    Platform::Async::Task<> HandleAsync(std::shared_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>> nextItem) override;
};

// The ordinary player with the wall's and the check point's reactions in place.
class WallRunPlayerScope : public Brask::Gameplay::Items::Persons::Players::Installations::PlayerScope {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

// The tutorial's player at the start, one wall ahead of it on the player's level, with its own bar, and the check
// point that ends the episode, as far behind the wall as at the usual distances.
class PlayerAndWallAheadEpisode : public Brask::Application::Episodes::Built::IBuiltEpisode {
public:
    explicit PlayerAndWallAheadEpisode(const Brask::Application::Episodes::Built::IBuiltEpisode& tutorial,
                                       float wallDistance = WallDistance);

    const std::vector<Brask::Application::Episodes::Built::BuiltItemSetup>& GetItemSetups() const override {
        return _setups;
    }
    std::vector<Brask::Application::Episodes::Built::BuiltItemSetup> GetKeys() const override { return {}; }

private:
    std::vector<Brask::Application::Episodes::Built::BuiltItemSetup> _setups;
};

// The application stand-in whose episode is the player and the wall ahead, as a root of `parent`. Registers the
// content with the engine first.
std::shared_ptr<PlayerApplicationStandIn> AddApplication(Platform::Engine::Scene& parent,
                                                         float wallDistance = WallDistance);

// The content's episode scene under `application`, with the wall-run player in place of the content's player.
std::shared_ptr<Brask::Gameplay::Installations::GameplayScope> ComposeScene(
    const std::shared_ptr<PlayerApplicationStandIn>& application);

// The player's spawner scope in the scene of `gameplayScope`, where the player's bar launcher lives.
std::shared_ptr<Platform::DI::ContainerScope> PlayerSpawnerScope(
    const std::shared_ptr<Brask::Gameplay::Installations::GameplayScope>& gameplayScope);

}  // namespace Kavu::Testing::Integration::WallRun
