/*
 * Asks once a tick for the movement over the last frame and adds it to distance and depth.
 */
#include "gameplay/positioning/HorizontalForcesPresenter.h"

#include <utility>

#include "platform/engine/Time.h"

namespace Kavu::Brask::Gameplay {

HorizontalForcesPresenter::HorizontalForcesPresenter(
    std::shared_ptr<IDistanceProvider> distanceProvider, std::shared_ptr<IDepthProvider> depthProvider,
    std::shared_ptr<IHorizontalForcesProvider> horizontalForcesProvider)
    : _distanceProvider(std::move(distanceProvider)),
      _depthProvider(std::move(depthProvider)),
      _horizontalForcesProvider(std::move(horizontalForcesProvider)) {}

void HorizontalForcesPresenter::Tick() {
    // Both axes come from this one query, so they describe the same time span.
    const auto delta = _horizontalForcesProvider->GetDistanceTravelled(Platform::Engine::Time::DeltaTime());
    _distanceProvider->IncreaseDistance(delta.Distance);
    // The delta goes on unsigned by direction here: DepthProvider subtracts it when its stored
    // direction is backward, while the distance is simply added.
    _depthProvider->UpdateDepth(delta.Depth);
}

}  // namespace Kavu::Brask::Gameplay
