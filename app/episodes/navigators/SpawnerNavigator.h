/*
 * Declares the search for entries near the player and its factory. A navigator remembers what it
 * has already returned, so the result of a query depends on the queries before it, and a new
 * navigator starts with nothing remembered.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "app/episodes/navigators/ISpawnerNavigator.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Episodes::Navigators {

// Returns each entry once while it stays inside (-50, 9000] ahead of the player, and again after it left the
// window and came back.
class SpawnerNavigator : public virtual ISpawnerNavigator, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ISpawnerNavigator>;

    static constexpr float ForwardSpawnGap = 9000.0F;
    static constexpr float BackwardSpawnGap = 50.0F;

    explicit SpawnerNavigator(std::shared_ptr<Built::IBuiltEpisode> builtEpisode);

    SpawnerNavigationResult TryGet(PlayerPosition playerPosition) override;

private:
    std::shared_ptr<Built::IBuiltEpisode> _builtEpisode;
    // Indexes inside the window at the last query. The set is ordered, so its first and last
    // elements are the lowest and highest index. Entries need distinct indexes, or two would count
    // as one.
    std::set<std::int32_t> _inside;
};

class SpawnerItemSetupNavigatorFactory : public virtual ISpawnerItemSetupNavigatorFactory,
                                         public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ISpawnerItemSetupNavigatorFactory>;

    std::shared_ptr<ISpawnerNavigator> Create(std::shared_ptr<Built::IBuiltEpisode> builtEpisode) override {
        return std::make_shared<SpawnerNavigator>(std::move(builtEpisode));
    }
};

}  // namespace Kavu::Brask::Application::Episodes::Navigators
