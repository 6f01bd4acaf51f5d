/*
 * Each tick while enabled, the pose of the manager's current provider is handed to the
 * positionable presenter, and the move is announced once that placement reports success. The path
 * follower supplies only the original rotation that goes out with the event. StartAsync switches
 * the ticking on, and every placement carries its own copy of the data, so overlapping ones share
 * nothing but the event.
 */
#pragma once

#include <memory>

#include "gameplay/positioning/IMovablePresenter.h"
#include "gameplay/positioning/IPathFollower.h"
#include "gameplay/positioning/IPositionProviderManager.h"
#include "gameplay/positioning/IPositionablePresenter.h"
#include "gameplay/positioning/MovedAlongPathData.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/ITickEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

// From its scope's start on, starts one placement every frame with the pose the current provider gives; a
// placement does not wait for the one before, and each applies the pose it read when it started.
class MovablePresenter : public virtual IMovablePresenter,
                         public virtual Platform::DI::ITickEntry,
                         public virtual Platform::DI::IAsyncStartEntry,
                         public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IPathFollower>, std::shared_ptr<IPositionablePresenter>,
                                      std::shared_ptr<IPositionProviderManager>>;
    using Interfaces = Platform::DI::List<IMovablePresenter, Platform::DI::ITickEntry, Platform::DI::IAsyncStartEntry>;

    MovablePresenter(std::shared_ptr<IPathFollower> pathFollower,
                     std::shared_ptr<IPositionablePresenter> positionablePresenter,
                     std::shared_ptr<IPositionProviderManager> positionProviderManager);

    void Tick() override;
    Platform::Engine::EventView<const MovedAlongPathData&> MovedAlongPath() override {
        return Platform::Engine::EventView(_movedAlongPath);
    }
    // Does not look at the enabled flag, which only Tick checks, so a direct call places the
    // object even while ticking is off.
    Platform::Async::Task<> MoveAlongPath() override;
    bool Enabled() const override { return _enabled; }
    // Clearing the flag stops later ticks from starting placements; one already under way still
    // raises the event if it moved the object.
    void SetEnabled(bool value) override { _enabled = value; }
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;

private:
    std::shared_ptr<IPathFollower> _pathFollower;
    std::shared_ptr<IPositionablePresenter> _positionablePresenter;
    std::shared_ptr<IPositionProviderManager> _positionProviderManager;
    // Carries the pose as the provider gave it, since the positionable presenter adjusts its own
    // copies for the ground.
    Platform::Engine::Event<const MovedAlongPathData&> _movedAlongPath;
    bool _enabled = false;
};

}  // namespace Kavu::Brask::Gameplay
