/*
 * Declares the tick entry that carries horizontal movement from the forces provider to the two
 * position stores. It keeps neither speed nor position: the forces provider turns a time span into
 * a delta, and the distance and depth providers add it up.
 */
#pragma once

#include <memory>

#include "gameplay/positioning/IDepthProvider.h"
#include "gameplay/positioning/IDistanceProvider.h"
#include "gameplay/positioning/IHorizontalForcesProvider.h"
#include "platform/di/ITickEntry.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

// The horizontal step of a person, once a frame: distance and depth move by the frame's share of the speed.
class HorizontalForcesPresenter : public virtual Platform::DI::ITickEntry, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IDistanceProvider>, std::shared_ptr<IDepthProvider>,
                                      std::shared_ptr<IHorizontalForcesProvider>>;
    using Interfaces = Platform::DI::List<Platform::DI::ITickEntry>;

    HorizontalForcesPresenter(std::shared_ptr<IDistanceProvider> distanceProvider,
                              std::shared_ptr<IDepthProvider> depthProvider,
                              std::shared_ptr<IHorizontalForcesProvider> horizontalForcesProvider);

    // Each call adds a full frame's movement, so a second call within one frame would move the
    // person twice.
    void Tick() override;

private:
    std::shared_ptr<IDistanceProvider> _distanceProvider;
    std::shared_ptr<IDepthProvider> _depthProvider;
    // Supplies the delta for the frame time it is given, so the speed behind it is not visible to
    // this class.
    std::shared_ptr<IHorizontalForcesProvider> _horizontalForcesProvider;
};

}  // namespace Kavu::Brask::Gameplay
