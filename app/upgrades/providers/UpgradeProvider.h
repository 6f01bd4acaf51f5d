/*
 * Presents one upgrade progress as three separately upgradable qualities plus a total level. A
 * call to Upgrade or GetValue through a quality's interface lands in that quality's adapter, which
 * forwards it to a method named after the quality. The provider implements those methods by
 * fetching the matching value from the wrapped progress and, for an upgrade, passing it to the
 * shared Raise. The provider holds no values or levels of its own.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/progresses/upgrades/IUpgradeProgress.h"
#include "app/upgrades/providers/IUpgradeProvider.h"
#include "app/upgrades/upgradables/IUpgradable.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Upgrades::Providers {

namespace Detail {

// The three upgradable interfaces declare operations of the same signature; each adapter gives its interface's
// operations a name of their own, so one provider can answer each quality with its own value.
struct HealthUpgradableAdapter : public virtual Upgradables::IHealthUpgradable {
    // Final, because an Upgrade(std::int32_t) declared in the provider would override all three
    // interfaces at once; with it, such a declaration does not compile.
    void Upgrade(std::int32_t delta) final { UpgradeHealth(delta); }
    std::shared_ptr<Upgradables::Values::IUpgradeValue> GetValue() final { return HealthValue(); }
    virtual void UpgradeHealth(std::int32_t delta) = 0;
    virtual std::shared_ptr<Upgradables::Values::IUpgradeValue> HealthValue() = 0;
};

struct DamagePerHitUpgradableAdapter : public virtual Upgradables::IDamagePerHitUpgradable {
    void Upgrade(std::int32_t delta) final { UpgradeDamagePerHit(delta); }
    std::shared_ptr<Upgradables::Values::IUpgradeValue> GetValue() final { return DamagePerHitValue(); }
    virtual void UpgradeDamagePerHit(std::int32_t delta) = 0;
    virtual std::shared_ptr<Upgradables::Values::IUpgradeValue> DamagePerHitValue() = 0;
};

struct ReactionUpgradableAdapter : public virtual Upgradables::IReactionUpgradable {
    void Upgrade(std::int32_t delta) final { UpgradeReaction(delta); }
    std::shared_ptr<Upgradables::Values::IUpgradeValue> GetValue() final { return ReactionValue(); }
    virtual void UpgradeReaction(std::int32_t delta) = 0;
    virtual std::shared_ptr<Upgradables::Values::IUpgradeValue> ReactionValue() = 0;
};

}  // namespace Detail

// Wraps the upgrade part of the progress it was made from: its values are that progress's objects, changed in
// place, so the next save writes them.
class UpgradeProvider : public virtual Progresses::Upgrades::IUpgradeProgress,
                        public virtual Detail::HealthUpgradableAdapter,
                        public virtual Detail::DamagePerHitUpgradableAdapter,
                        public virtual Detail::ReactionUpgradableAdapter,
                        public virtual IUpgradeProvider,
                        public virtual Platform::Engine::Managed {
public:
    using Interfaces =
        Platform::DI::List<Progresses::Upgrades::IUpgradeProgress, Upgradables::IHealthUpgradable,
                           Upgradables::IDamagePerHitUpgradable, Upgradables::IReactionUpgradable, IUpgradeProvider>;
    using UpgradeValuePtr = std::shared_ptr<Upgradables::Values::UpgradeValue>;

    // The progress and its three values must be non-null; the constructor checks them because the
    // methods below dereference them without a test.
    explicit UpgradeProvider(std::shared_ptr<Progresses::Upgrades::IUpgradeProgress> upgradeProgress);

    // The three getters ask the progress on every call instead of keeping a copy, so the provider
    // and the progress give the same object.
    UpgradeValuePtr Health() const override { return _upgradeProgress->Health(); }
    UpgradeValuePtr DamagePerHit() const override { return _upgradeProgress->DamagePerHit(); }
    UpgradeValuePtr Reaction() const override { return _upgradeProgress->Reaction(); }

    std::int32_t GetTotalLevel() const override;

private:
    // These overrides are private here but public in the adapters, so the adapters' calls reach
    // them while code holding an UpgradeProvider cannot call them directly. That code also has to
    // pick one quality's interface first, since a plain Upgrade call on the provider is ambiguous
    // among the three.
    void UpgradeHealth(std::int32_t delta) override { Raise(*Health(), delta); }
    std::shared_ptr<Upgradables::Values::IUpgradeValue> HealthValue() override { return Health(); }
    void UpgradeDamagePerHit(std::int32_t delta) override { Raise(*DamagePerHit(), delta); }
    std::shared_ptr<Upgradables::Values::IUpgradeValue> DamagePerHitValue() override { return DamagePerHit(); }
    void UpgradeReaction(std::int32_t delta) override { Raise(*Reaction(), delta); }
    std::shared_ptr<Upgradables::Values::IUpgradeValue> ReactionValue() override { return Reaction(); }

    // Static, since all it needs is the value passed in; one rule thereby serves all three
    // qualities.
    static void Raise(Upgradables::Values::UpgradeValue& value, std::int32_t delta);

    // Shared ownership keeps the progress alive for as long as the provider exists.
    std::shared_ptr<Progresses::Upgrades::IUpgradeProgress> _upgradeProgress;
};

}  // namespace Kavu::Brask::Application::Upgrades::Providers
