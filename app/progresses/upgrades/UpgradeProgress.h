/*
 * Holds the three upgrade values of a progress as shared pointers, filled in one of three ways:
 * left empty, sharing another progress's value objects, or built new from plain integers. A getter
 * copies the pointer, so its caller keeps that object alive and sees changes made inside it, but
 * not a later replacement through a setter.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "app/progresses/upgrades/IUpgradeProgress.h"
#include "app/upgrades/upgradables/values/UpgradeValue.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Progresses::Upgrades {

// Has no Empty(): fresh upgrade values come from the balances.
class UpgradeProgress : public virtual IUpgradeProgress, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IUpgradeProgress>;
    using UpgradeValuePtr = std::shared_ptr<Application::Upgrades::Upgradables::Values::UpgradeValue>;

    // Leaves all three pointers null until the setters run, so a getter's result must not be
    // dereferenced before then.
    UpgradeProgress() = default;
    // Takes the three value objects themselves, so changes made through either holder reach the other.
    explicit UpgradeProgress(const IUpgradeProgress& progress)
        : _health(progress.Health()), _damagePerHit(progress.DamagePerHit()), _reaction(progress.Reaction()) {}
    // Each integer gets an UpgradeValue of its own, so nothing is shared with an existing holder.
    UpgradeProgress(std::int32_t health, std::int32_t damagePerHit, std::int32_t reaction)
        : _health(std::make_shared<Application::Upgrades::Upgradables::Values::UpgradeValue>(health)),
          _damagePerHit(std::make_shared<Application::Upgrades::Upgradables::Values::UpgradeValue>(damagePerHit)),
          _reaction(std::make_shared<Application::Upgrades::Upgradables::Values::UpgradeValue>(reaction)) {}

    UpgradeValuePtr Health() const override { return _health; }
    void SetHealth(UpgradeValuePtr value) { _health = std::move(value); }
    UpgradeValuePtr DamagePerHit() const override { return _damagePerHit; }
    void SetDamagePerHit(UpgradeValuePtr value) { _damagePerHit = std::move(value); }
    UpgradeValuePtr Reaction() const override { return _reaction; }
    void SetReaction(UpgradeValuePtr value) { _reaction = std::move(value); }

private:
    UpgradeValuePtr _health;
    UpgradeValuePtr _damagePerHit;
    UpgradeValuePtr _reaction;
};

}  // namespace Kavu::Brask::Application::Progresses::Upgrades
