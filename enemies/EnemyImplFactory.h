/*
 * Creates enemy cores from parts that are injected once and then reused. Create receives the
 * parameters and the kind from the path item, adds the stored parts and returns the new core as an
 * IEnemy. Each animator state type gives a distinct factory type.
 */
#pragma once

#include <memory>
#include <utility>

#include "enemies/EnemyImpl.h"
#include "enemies/IEnemyPathItemImplFactory.h"
#include "enemies/IEnemyTimingActions.h"
#include "gameplay/positioning/ISceneObjectController.h"
#include "persons/path_items/IPersonImplFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies {

// A new enemy core on every call, all of them sharing the enemy scope's actions, person parts and scene object.
template <class TAnimatorState>
class EnemyImplFactory : public virtual IEnemyPathItemImplFactory, public virtual Platform::Engine::Managed {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Timings::IEnemyTimingActionsImpl>,
                           std::shared_ptr<PathItems::IPersonImplFactory>, std::shared_ptr<ISceneObjectController>>;
    using Interfaces = Platform::DI::List<IEnemyPathItemImplFactory>;

    // The parameters stand in the same order as the types in `Inject`; change the two together.
    EnemyImplFactory(std::shared_ptr<Timings::IEnemyTimingActionsImpl> enemyTimingActionsImpl,
                     std::shared_ptr<PathItems::IPersonImplFactory> personImplFactory,
                     std::shared_ptr<ISceneObjectController> controller)
        : _enemyTimingActionsImpl(std::move(enemyTimingActionsImpl)),
          _personImplFactory(std::move(personImplFactory)),
          _controller(std::move(controller)) {}

    // EnemyFacade's constructor calls this and forwards to the result. The kind passed here is
    // what the core's own ItemKind() returns.
    std::shared_ptr<IEnemy> Create(const Spawning::PathItems::Factories::Enemies::EnemyParameters& parameters,
                                   Items::ItemKind itemKind) override {
        // The person factory is dereferenced, so it must not be null by now; the core's
        // constructor takes it by reference, while the controller pointer is copied and kept in
        // the core.
        return std::make_shared<EnemyImpl>(parameters, itemKind, _enemyTimingActionsImpl, *_personImplFactory,
                                           _controller);
    }

private:
    // Create copies these pointers and does not move them, so that a later call still finds them
    // set.
    std::shared_ptr<Timings::IEnemyTimingActionsImpl> _enemyTimingActionsImpl;
    std::shared_ptr<PathItems::IPersonImplFactory> _personImplFactory;
    std::shared_ptr<ISceneObjectController> _controller;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies
