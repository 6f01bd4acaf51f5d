/*
 * Declares the provider of a starting progress and the balances it depends on. The health balance
 * arrives as a function that is called inside GetProgress, while the damage and reaction balances
 * are objects handed over at construction. The Inject list repeats the constructor's parameter
 * types in the same order, so a change to one has to be made in the other.
 */
#pragma once

#include <memory>

#include "app/progresses/IGameProgress.h"
#include "app/progresses/providers/IEmptyProgressProvider.h"
#include "persons/health/balances/IDamagePerHitBalance.h"
#include "persons/health/balances/IHealthBalance.h"
#include "persons/health/balances/IReactionBalance.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Progresses::Providers {

class EmptyProgressProvider : public virtual IEmptyProgressProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IEmptyProgressProvider>;
    using Inject = Platform::DI::Args<Platform::DI::Func<Gameplay::Items::Persons::Balances::IHealthBalance>,
                                      std::shared_ptr<Gameplay::Items::Persons::Balances::IDamagePerHitBalance>,
                                      std::shared_ptr<Gameplay::Items::Persons::Balances::IReactionBalance>>;

    EmptyProgressProvider(Platform::DI::Func<Gameplay::Items::Persons::Balances::IHealthBalance> healthBalance,
                          std::shared_ptr<Gameplay::Items::Persons::Balances::IDamagePerHitBalance> damagePerHitBalance,
                          std::shared_ptr<Gameplay::Items::Persons::Balances::IReactionBalance> reactionBalance);

    // Reads the health balance now: the launcher publishes it, remote values or defaults, before loading.
    std::shared_ptr<IGameProgress> GetProgress() override;

private:
    // Kept as a function because the balance may not be published yet when this object is built;
    // calling it in the constructor would be too early.
    Platform::DI::Func<Gameplay::Items::Persons::Balances::IHealthBalance> _healthBalance;
    // Shared ownership keeps both balances alive as long as this provider.
    std::shared_ptr<Gameplay::Items::Persons::Balances::IDamagePerHitBalance> _damagePerHitBalance;
    std::shared_ptr<Gameplay::Items::Persons::Balances::IReactionBalance> _reactionBalance;
};

}  // namespace Kavu::Brask::Application::Progresses::Providers
