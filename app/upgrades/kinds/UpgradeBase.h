/*
 * Links an upgradable value to the shop's offer for it. GetUpgradeParameters reads the current
 * value and level, asks the derived class for step and maximum, and packs them with a pointer to
 * this upgrade; Upgrade passes a chosen delta back to the same kind of upgradable.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "app/texts/TextProvider.h"
#include "app/upgrades/kinds/IUpgrade.h"
#include "app/upgrades/kinds/UpgradeParameters.h"
#include "core/utils/values/ValueChange.h"
#include "persons/health/balances/IUpgradeBalance.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Upgrades::Kinds {

// The shared work of the three upgrade kinds; each names its upgradable, step, maximum, text and colour.
template <class TUpgradable>
class UpgradeBase : public virtual IUpgrade, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IUpgrade>;
    using Inject = Platform::DI::Args<Platform::DI::Func<TUpgradable>,
                                      std::shared_ptr<Gameplay::Items::Persons::Balances::IUpgradeBalance>>;

    UpgradeBase(Platform::DI::Func<TUpgradable> upgradable,
                std::shared_ptr<Gameplay::Items::Persons::Balances::IUpgradeBalance> upgradeBalance)
        : _upgradable(std::move(upgradable)), _upgradeBalance(std::move(upgradeBalance)) {}

    // The delta goes on as given; neither Step nor Maximum is applied to it here.
    void Upgrade(std::int32_t delta) override { _upgradable()->Upgrade(delta); }

    UpgradeParameters GetUpgradeParameters() override {
        const auto value = _upgradable()->GetValue();
        // The object must already be owned by a shared_ptr. The cast is dynamic because IUpgrade
        // and Managed are separate virtual bases.
        auto self = std::dynamic_pointer_cast<IUpgrade>(shared_from_this());
        return UpgradeParameters(
            std::move(self),
            Core::Utils::Values::ValueChange(Step(*_upgradeBalance), value->Value(), Maximum(*_upgradeBalance)),
            value->Level(), Texts::TextProvider::Instance());
    }

protected:
    virtual std::int32_t Step(const Gameplay::Items::Persons::Balances::IUpgradeBalance& balance) const = 0;
    virtual std::int32_t Maximum(const Gameplay::Items::Persons::Balances::IUpgradeBalance& balance) const = 0;

private:
    // Called anew at each use, so no upgradable is held between calls.
    Platform::DI::Func<TUpgradable> _upgradable;
    std::shared_ptr<Gameplay::Items::Persons::Balances::IUpgradeBalance> _upgradeBalance;
};

}  // namespace Kavu::Brask::Application::Upgrades::Kinds
