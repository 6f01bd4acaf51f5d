#pragma once

#include <memory>

#include "enemies/IEnemy.h"
#include "enemies/IEnemyPathItemImplFactory.h"
#include "enemies/timings/ForwardingEnemyTimingActions.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/spawning/path_items/factories/enemies/EnemyParameters.h"
#include "persons/path_items/PersonFacade.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies {

// The shared base of the enemy path items (hobo, dog, scorpion boss, giant boss): it makes the item's enemy core
// once and answers every enemy member by forwarding to it, so a path item writes only what it adds or answers
// itself (its award, its destruction through its chaser part).
class EnemyFacade : public PathItems::PersonFacade,
                    public Timings::ForwardingEnemyTimingActions,
                    public virtual IEnemy {
public:
    std::shared_ptr<Platform::Engine::Transform> CameraLookAtAndFollowTransform() const override;
    // The core's, which pays nothing: a kind with an award answers it itself.
    void ShowScoreAward() override;

protected:
    // `itemKind` is the path item's own kind.
    EnemyFacade(IEnemyPathItemImplFactory& enemyPathItemImplFactory,
                const Spawning::PathItems::Factories::Enemies::EnemyParameters& parameters, Items::ItemKind itemKind);

    const std::shared_ptr<IEnemy>& Enemy() const { return _enemy; }

private:
    explicit EnemyFacade(std::shared_ptr<IEnemy> enemy);

    std::shared_ptr<IEnemy> _enemy;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies
