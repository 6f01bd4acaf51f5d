/*
 * Joins the parts of one item's scope that know where it is and how to remove it, and offers them
 * as one presenter. Position writes go to the distance and ground level providers and on to the
 * path follower, reads come back from the same providers, and removal goes to the destroy part. No
 * position is cached here.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/positioning/IDistanceProvider.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "gameplay/positioning/IPathFollower.h"
#include "gameplay/positioning/IPositionablePresenter.h"
#include "gameplay/spawning/path_items/ICanBeDestroyed.h"
#include "gameplay/spawning/path_items/IItemPresenter.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items {

// An item's place in its scope's kinematics: setting it brings the path follower's pose up to date at once, and
// only the asynchronous form also moves the scene object.
class ItemPresenterImpl : public virtual Spawning::PathItems::IItemPresenterImpl,
                          public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Spawning::PathItems::Destroy::ICanBeDestroyedImpl>,
                                      std::shared_ptr<IDistanceProvider>, std::shared_ptr<IGroundLevelProvider>,
                                      std::shared_ptr<IPathFollower>, std::shared_ptr<IPositionablePresenter>>;
    using Interfaces = Platform::DI::List<Spawning::PathItems::IItemPresenterImpl>;

    // Takes the same types in the same order as the Inject list above; a change to one needs the
    // other.
    ItemPresenterImpl(std::shared_ptr<Spawning::PathItems::Destroy::ICanBeDestroyedImpl> canBeDestroyed,
                      std::shared_ptr<IDistanceProvider> distanceProvider,
                      std::shared_ptr<IGroundLevelProvider> groundLevelProvider,
                      std::shared_ptr<IPathFollower> pathFollower,
                      std::shared_ptr<IPositionablePresenter> positionablePresenter);

    Platform::Async::Task<> SetPositionAsync(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance) override;
    // Read from the provider at each call, so a change made through another holder of it shows up
    // here too.
    float Distance() const override { return _distanceProvider->Distance(); }
    std::int32_t GroundLevel() const override { return _groundLevelProvider->GroundLevel(); }
    void Destroy() override { _canBeDestroyed->Destroy(); }
    Platform::Engine::EventView<> Destroyed() override { return _canBeDestroyed->Destroyed(); }

private:
    // Kept through the base interface, to which the constructor's ICanBeDestroyedImpl pointer
    // converts; Destroy and Destroyed are all that is used of it.
    std::shared_ptr<Spawning::PathItems::Destroy::ICanBeDestroyed> _canBeDestroyed;
    std::shared_ptr<IDistanceProvider> _distanceProvider;
    std::shared_ptr<IGroundLevelProvider> _groundLevelProvider;
    std::shared_ptr<IPathFollower> _pathFollower;
    std::shared_ptr<IPositionablePresenter> _positionablePresenter;
};

}  // namespace Kavu::Brask::Gameplay::Items
