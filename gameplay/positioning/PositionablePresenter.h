/*
 * Stands between those who know a pose on the path and the controller that moves the scene object.
 * Callers either pass a pose themselves or let the path follower's current one be used. The first
 * placement, made at start, is the one that leads to the PositionedOnPath signal; later placements
 * report through their tasks alone.
 */
#pragma once

#include <memory>

#include "gameplay/positioning/IGroundLevelFollower.h"
#include "gameplay/positioning/IPathFollower.h"
#include "gameplay/positioning/IPositionableController.h"
#include "gameplay/positioning/IPositionablePresenter.h"
#include "gameplay/positioning/IPositionedHandler.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

// Started with its item scope, it makes the first placement and then raises PositionedOnPath once, a frame or
// more after the item was made: the item core subscribes in that frame and never misses the signal.
class PositionablePresenter : public virtual IPositionablePresenter,
                              public virtual Platform::DI::IAsyncStartEntry,
                              public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IGroundLevelFollower>, std::shared_ptr<IPathFollower>,
                                      std::shared_ptr<IPositionableController>, std::shared_ptr<IPositionedHandler>>;
    using Interfaces = Platform::DI::List<IPositionablePresenter, Platform::DI::IAsyncStartEntry>;

    PositionablePresenter(std::shared_ptr<IGroundLevelFollower> groundLevelFollower,
                          std::shared_ptr<IPathFollower> pathFollower,
                          std::shared_ptr<IPositionableController> positionableController,
                          std::shared_ptr<IPositionedHandler> positionedHandler);

    // The result is the controller's: false when it is disabled or destroyed, or when the object
    // already stands at the adjusted pose; true a frame after a real move.
    Platform::Async::Task<bool> TryMoveAlongPath(Platform::Engine::Vector3 position,
                                                 Platform::Engine::Quaternion rotation) override;
    Platform::Engine::EventView<> PositionedOnPath() override { return Platform::Engine::EventView(_positionedOnPath); }
    // Places the object again at the follower's stored pose. It does not make the follower
    // recompute, so the follower must be actualized first if its inputs have changed. Whether
    // anything moved is not reported, and neither the handler nor the signal runs.
    Platform::Async::Task<> ActualizeAsync() override;
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;

private:
    Platform::Async::Task<> AwaitPlacementAsync(Platform::Async::Task<bool> placement);

    std::shared_ptr<IGroundLevelFollower> _groundLevelFollower;
    std::shared_ptr<IPathFollower> _pathFollower;
    std::shared_ptr<IPositionableController> _positionableController;
    std::shared_ptr<IPositionedHandler> _positionedHandler;
    // Raised at the end of StartAsync and not replayed by this class, so subscribe before the
    // start completes.
    Platform::Engine::Event<> _positionedOnPath;
};

}  // namespace Kavu::Brask::Gameplay
