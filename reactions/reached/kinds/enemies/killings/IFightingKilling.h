#pragma once

#include <concepts>
#include <memory>

#include "app/scores/ICanShowScore.h"
#include "gameplay/positioning/IHasDistance.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings {

// The player's finishing move on a defeated enemy; of the enemy it uses only its distance along the path and its
// score award.
struct IFightingKilling {
    virtual ~IFightingKilling() = default;

    template <class TEnemy>
    requires std::derived_from<TEnemy, IHasDistance> && std::derived_from<TEnemy, Application::Scores::ICanShowScore>
        Platform::Async::Task<> KillAsync(std::shared_ptr<TEnemy> enemy) {
        return KillEnemyAsync(enemy, enemy);
    }

protected:
    // Both are the one enemy.
    virtual Platform::Async::Task<> KillEnemyAsync(std::shared_ptr<IHasDistance> enemy,
                                                   std::shared_ptr<Application::Scores::ICanShowScore> award) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings
