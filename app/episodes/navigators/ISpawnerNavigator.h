#pragma once

#include <memory>

#include "app/episodes/built/IBuiltEpisode.h"
#include "app/episodes/navigators/PlayerPosition.h"
#include "app/episodes/navigators/SpawnerNavigationResult.h"

namespace Kavu::Brask::Application::Episodes::Navigators {

// Which entries of a built episode have come into the spawn window around the player.
struct ISpawnerNavigator {
    virtual ~ISpawnerNavigator() = default;

    virtual SpawnerNavigationResult TryGet(PlayerPosition playerPosition) = 0;
};

struct ISpawnerItemSetupNavigatorFactory {
    virtual ~ISpawnerItemSetupNavigatorFactory() = default;

    virtual std::shared_ptr<ISpawnerNavigator> Create(std::shared_ptr<Built::IBuiltEpisode> builtEpisode) = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Navigators
