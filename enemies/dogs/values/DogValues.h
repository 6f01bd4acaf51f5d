/*
 * Supplies the dog's award, maximum health and damage per hit, each by forwarding to the Dog()
 * entry of a different balance. None of the three classes caches the number. The award and the
 * damage factory hold their balance itself, while the health value holds a function and asks it
 * for the balance at each read.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "app/scores/IAward.h"
#include "persons/health/balances/IDamagePerHitBalance.h"
#include "persons/health/balances/IHealthBalance.h"
#include "persons/health/balances/IScoreBalance.h"
#include "persons/health/damage/DamagePerHit.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "persons/health/health/IHealthMaxValue.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

// The dog's numbers, each read from its balance on every call, so a remote balance counts from the next dog on.
namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs {

// What killing a dog is worth; paid by the dog itself when its exchange is won, never as it is passed.
class DogAward : public virtual Application::Scores::IAwardImpl, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Balances::IScoreBalance>>;
    using Interfaces = Platform::DI::List<Application::Scores::IAwardImpl>;

    explicit DogAward(std::shared_ptr<Balances::IScoreBalance> scoreBalance) : _scoreBalance(std::move(scoreBalance)) {}

    // Two calls may give different scores if the balance changes between them; a caller that needs
    // one fixed figure has to keep the result.
    std::int32_t Score() const override { return _scoreBalance->Dog(); }

private:
    std::shared_ptr<Balances::IScoreBalance> _scoreBalance;
};

// Takes a Func where its neighbours take the balance, so constructing it resolves no health
// balance; that happens inside MaxValue.
class DogHealthValue : public virtual Health::IHealthMaxValue, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<Platform::DI::Func<Balances::IHealthBalance>>;
    using Interfaces = Platform::DI::List<Health::IHealthMaxValue>;

    explicit DogHealthValue(Platform::DI::Func<Balances::IHealthBalance> healthBalanceFunc)
        : _healthBalanceFunc(std::move(healthBalanceFunc)) {}

    std::int32_t MaxValue() const override { return _healthBalanceFunc()->Dog(); }

private:
    Platform::DI::Func<Balances::IHealthBalance> _healthBalanceFunc;
};

// Listed under both the Impl interface and the plain factory interface, so it can be asked for as
// either.
class DogDamagePerHitFactory : public virtual Damage::IDamagePerHitFactoryImpl,
                               public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Balances::IDamagePerHitBalance>>;
    using Interfaces = Platform::DI::List<Damage::IDamagePerHitFactoryImpl, Damage::IDamagePerHitFactory>;

    explicit DogDamagePerHitFactory(std::shared_ptr<Balances::IDamagePerHitBalance> damagePerHitBalance)
        : _damagePerHitBalance(std::move(damagePerHitBalance)) {}

    // Makes a new object per call with the number read at that moment, so a later change of the
    // balance reaches just the objects created after it.
    std::shared_ptr<Damage::IDamagePerHit> Create() override {
        return std::make_shared<Damage::DamagePerHit>(_damagePerHitBalance->Dog());
    }

private:
    std::shared_ptr<Balances::IDamagePerHitBalance> _damagePerHitBalance;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs
