/*
 * Scans the whole built episode on every query and compares it with the indexes remembered from
 * earlier queries.
 */
#include "app/episodes/navigators/SpawnerNavigator.h"

#include "gameplay/positioning/gaps/GapInterval.h"

namespace Kavu::Brask::Application::Episodes::Navigators {

SpawnerNavigator::SpawnerNavigator(std::shared_ptr<Built::IBuiltEpisode> builtEpisode)
    : _builtEpisode(std::move(builtEpisode)) {}

SpawnerNavigationResult SpawnerNavigator::TryGet(PlayerPosition playerPosition) {
    const Gameplay::Gaps::GapInterval window(-BackwardSpawnGap, ForwardSpawnGap);
    std::vector<Built::BuiltItemSetup> spawned;
    for (const auto& entry : _builtEpisode->GetItemSetups()) {
        // Positive ahead of the player: an entry at 10000 has gap 9500 with the player at 500, and
        // gap -60 at 10060.
        const float gap = entry.Distance() - playerPosition.Distance();
        if (window.IsMatch(gap)) {
            // The second member is true only if the index was not yet in the set.
            if (_inside.insert(entry.Index()).second) {
                spawned.push_back(entry);
            }
        } else {
            _inside.erase(entry.Index());
        }
    }
    // An empty set has no first or last element to read.
    if (_inside.empty()) {
        return SpawnerNavigationResult(std::move(spawned), 0, 0);
    }
    return SpawnerNavigationResult(std::move(spawned), *_inside.begin(), *_inside.rbegin());
}

}  // namespace Kavu::Brask::Application::Episodes::Navigators
