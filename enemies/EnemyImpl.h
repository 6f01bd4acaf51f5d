#pragma once

#include <cstdint>
#include <memory>

#include "enemies/IEnemy.h"
#include "enemies/IEnemyTimingActions.h"
#include "enemies/timings/ForwardingEnemyTimingActions.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/positioning/ISceneObjectController.h"
#include "gameplay/spawning/path_items/factories/enemies/EnemyParameters.h"
#include "persons/path_items/IPersonImplFactory.h"
#include "persons/path_items/PersonFacade.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies {

// The one enemy core that every enemy path item forwards to: the person work goes to its person core, the six
// reactions to the enemy's actions by mode. Only the living player detects an enemy, and an enemy is worth
// nothing as it is passed: its path item pays its award, never this core.
class EnemyImpl : public PathItems::PersonFacade,
                  public Timings::ForwardingEnemyTimingActions,
                  public virtual IEnemyImpl {
public:
    using Interfaces = Platform::DI::List<IEnemyImpl>;

    EnemyImpl(const Spawning::PathItems::Factories::Enemies::EnemyParameters& parameters, Items::ItemKind itemKind,
              std::shared_ptr<Timings::IEnemyTimingActionsImpl> enemyTimingActionsImpl,
              PathItems::IPersonImplFactory& personImplFactory, std::shared_ptr<ISceneObjectController> controller);

    bool IsDetectableFor(const std::shared_ptr<PathItems::IPerson>& person) const override;
    Items::ItemKind ItemKind() const override { return _itemKind; }
    std::int32_t Score() const override { return 0; }
    std::shared_ptr<Platform::Engine::Transform> CameraLookAtAndFollowTransform() const override;
    void ShowScoreAward() override {}

private:
    std::shared_ptr<ISceneObjectController> _controller;
    Items::ItemKind _itemKind;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies
