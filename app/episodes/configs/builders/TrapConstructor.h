#pragma once

#include <deque>
#include <memory>

#include "app/episodes/configs/builders/ITrapConstructor.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/pendulum/PendulumKind.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

// The five trap steps, shuffled once at construction and then taken cyclically.
class TrapConstructor : public virtual ITrapConstructor, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ITrapConstructor>;

    enum class TrapAction { Chasm, Downhill, InvincibleHoboAndWall, ElectricFence, BrokenElectricFence };

    static constexpr float TrapGap = 23.0F;
    static constexpr float HoboGap = 40.0F;
    static constexpr auto ChasmPendulumKind = Gameplay::Timings::Pendulum::PendulumKind::Bad40Normal80Perfect2000;
    static constexpr auto TrapPendulumKind = Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect2000;
    static constexpr auto InvincibleHoboPendulumKind = Gameplay::Timings::Pendulum::PendulumKind::Bad60Normal2000;

    TrapConstructor(IEpisodeConstructor& constructor,
                    std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance);

    // Throws when the queue is empty rather than reading past its end.
    void AddTrap() override;

    // The queue in its current order, head first.
    const std::deque<TrapAction>& Queue() const { return _queue; }

private:
    void Run(TrapAction action);

    // Not owned: the episode constructor owns this object.
    IEpisodeConstructor& _constructor;
    std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> _balance;
    std::deque<TrapAction> _queue;
};

class TrapConstructorFactory : public virtual ITrapConstructorFactory, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ITrapConstructorFactory>;

    std::shared_ptr<ITrapConstructor> Create(
        IEpisodeConstructor& constructor,
        std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> balance) override {
        return std::make_shared<TrapConstructor>(constructor, std::move(balance));
    }
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
