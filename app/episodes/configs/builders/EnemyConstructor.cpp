/*
 * Fills a queue with enemy kinds weighted by the balance, then hands them out one by one to the
 * episode constructor, rotating the queue so that it does not run out.
 */
#include "app/episodes/configs/builders/EnemyConstructor.h"

#include <vector>

#include "app/episodes/configs/builders/IEpisodeConstructor.h"
#include "core/utils/logs/KavuException.h"
#include "core/utils/types/EnumerableExtensions.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

using Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemyKind;

EnemyConstructor::EnemyConstructor(IEpisodeConstructor& constructor,
                                   std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance)
    : _constructor(constructor) {
    // Chances 2, 1, 0, 0, 1 give Mara twice, Biface once and Dog once; a chance of zero or less
    // adds no copy.
    std::vector<EnemyKind> actions;
    for (const auto kind :
         {EnemyKind::Mara, EnemyKind::Biface, EnemyKind::Headgut, EnemyKind::Predator, EnemyKind::Dog}) {
        for (std::int32_t copy = 0; copy < balance->GetChance(kind); ++copy) {
            actions.push_back(kind);
        }
    }
    const auto shuffled = Core::Utils::Types::EnumerableExtensions::Randomize(actions);
    _queue.assign(shuffled.begin(), shuffled.end());
}

void EnemyConstructor::AddEnemy() {
    if (_queue.empty()) {
        throw Core::Utils::Logs::KavuException("Enemy queue is empty");
    }
    // The kind goes back to the end, so with four entries the fifth call repeats the first.
    const auto kind = _queue.front();
    _queue.pop_front();
    _queue.push_back(kind);
    if (kind == EnemyKind::Dog) {
        _constructor.AddEnemy(kind, ItemGap(DogGap), Backward(true), DogPendulumKind);
    } else {
        _constructor.AddEnemy(kind, ItemGap(HoboGap), Backward(true), HoboPendulumKind);
    }
}

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
