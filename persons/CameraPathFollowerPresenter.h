/*
 * Ties two event subscriptions to the life of a container scope: Initialize makes them, Dispose
 * gives them up, and between the two the private handlers pass each new pose to the camera target.
 * The presenter keeps no pose of its own; the state it changes is the pair of subscription ids, so
 * each event is handled without regard to earlier ones.
 */
#pragma once

#include <memory>

#include "gameplay/positioning/IMovablePresenter.h"
#include "gameplay/positioning/IPathFollower.h"
#include "gameplay/positioning/IPositionProviderManager.h"
#include "gameplay/positioning/IPositionablePresenter.h"
#include "gameplay/positioning/MovedAlongPathData.h"
#include "persons/ICameraLookAtAndFollowController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializeEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

// Keeps the camera target at the person's position with the path's base rotation, never the person's own
// facing, from its first placement on the path until the scope ends.
class CameraPathFollowerPresenter : public virtual Platform::DI::IInitializeEntry,
                                    public virtual Platform::DI::IAsyncStartEntry,
                                    public virtual Platform::DI::IDisposable,
                                    public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<ICameraLookAtAndFollowController>,
                                      std::shared_ptr<IPositionablePresenter>, std::shared_ptr<IPathFollower>,
                                      std::shared_ptr<IPositionProviderManager>, std::shared_ptr<IMovablePresenter>>;
    using Interfaces =
        Platform::DI::List<Platform::DI::IInitializeEntry, Platform::DI::IAsyncStartEntry, Platform::DI::IDisposable>;

    // Takes its arguments in the order of the Inject list, so a change to one has to be made in
    // the other too.
    CameraPathFollowerPresenter(std::shared_ptr<ICameraLookAtAndFollowController> cameraLookAtAndFollowController,
                                std::shared_ptr<IPositionablePresenter> positionablePresenter,
                                std::shared_ptr<IPathFollower> pathFollower,
                                std::shared_ptr<IPositionProviderManager> positionProviderManager,
                                std::shared_ptr<IMovablePresenter> movablePresenter);

    // Subscribes both handlers: a weak handler needs an owner, which the constructor does not have yet.
    void Initialize() override;
    // Does no work and ignores the token; it completes at once.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken cancellationToken) override;
    // Gives each id back to the event that issued it. Moves that were already started are not
    // cancelled here.
    void Dispose() override;

private:
    // The event brings no data, so this handler has to fetch position and rotation itself.
    void OnPositionedOnPath();
    void OnMovedAlongPath(const MovedAlongPathData& data);

    std::shared_ptr<ICameraLookAtAndFollowController> _cameraLookAtAndFollowController;
    std::shared_ptr<IPositionablePresenter> _positionablePresenter;
    // Read on placement only; movement events bring their own rotation.
    std::shared_ptr<IPathFollower> _pathFollower;
    // The manager is held instead of a provider, so each placement uses whichever provider is
    // current at that time.
    std::shared_ptr<IPositionProviderManager> _positionProviderManager;
    std::shared_ptr<IMovablePresenter> _movablePresenter;
    // Both ids are 0 until Initialize stores the values that Dispose needs for unsubscribing.
    Platform::Engine::SubscriptionId _positionedOnPathSubscription = 0;
    Platform::Engine::SubscriptionId _movedAlongPathSubscription = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons
