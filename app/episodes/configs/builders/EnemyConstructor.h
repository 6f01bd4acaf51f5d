#pragma once

#include <deque>
#include <memory>

#include "app/episodes/configs/builders/IEnemyConstructor.h"
#include "gameplay/spawning/path_items/setup/persons/enemies/EnemyKind.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/pendulum/PendulumKind.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

// As many copies of each enemy as the balance gives it (Mara, Biface, Headgut, Predator, Dog), shuffled once at
// construction and then taken cyclically.
class EnemyConstructor : public virtual IEnemyConstructor, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IEnemyConstructor>;

    static constexpr float HoboGap = 40.0F;
    static constexpr float DogGap = 55.0F;
    static constexpr auto HoboPendulumKind = Gameplay::Timings::Pendulum::PendulumKind::Bad40Normal80Perfect2000;
    static constexpr auto DogPendulumKind = Gameplay::Timings::Pendulum::PendulumKind::Dog;

    EnemyConstructor(IEpisodeConstructor& constructor,
                     std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance);

    // Throws when the queue is empty (a balance of no enemies) rather than reading past its end.
    void AddEnemy() override;

    const std::deque<Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemyKind>& Queue() const {
        return _queue;
    }

private:
    // Not owned: the episode constructor owns this object.
    IEpisodeConstructor& _constructor;
    std::deque<Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemyKind> _queue;
};

class EnemyConstructorFactory : public virtual IEnemyConstructorFactory, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IEnemyConstructorFactory>;

    std::shared_ptr<IEnemyConstructor> Create(
        IEpisodeConstructor& constructor,
        std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance) override {
        return std::make_shared<EnemyConstructor>(constructor, std::move(balance));
    }
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
