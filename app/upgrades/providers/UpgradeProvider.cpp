/*
 * Checks the wrapped progress and its three values once, at construction, then reads levels from
 * them and changes them in place.
 */
#include "app/upgrades/providers/UpgradeProvider.h"

#include <utility>

#include "core/utils/Argument.h"

namespace Kavu::Brask::Application::Upgrades::Providers {

UpgradeProvider::UpgradeProvider(std::shared_ptr<Progresses::Upgrades::IUpgradeProgress> upgradeProgress)
    : _upgradeProgress(std::move(upgradeProgress)) {
    Core::Utils::Argument::IsNotNull(_upgradeProgress, "upgradeProgress");
    // The progress pointer is checked first because these calls dereference it.
    Core::Utils::Argument::IsNotNull(_upgradeProgress->Health(), "Health");
    Core::Utils::Argument::IsNotNull(_upgradeProgress->DamagePerHit(), "DamagePerHit");
    Core::Utils::Argument::IsNotNull(_upgradeProgress->Reaction(), "Reaction");
}

std::int32_t UpgradeProvider::GetTotalLevel() const {
    return Health()->Level() + DamagePerHit()->Level() + Reaction()->Level();
}

void UpgradeProvider::Raise(Upgradables::Values::UpgradeValue& value, std::int32_t delta) {
    // The delta is added as given, with no limit applied here: value 100 at level 2 with delta 5
    // becomes 105 at level 3.
    value.SetValue(value.Value() + delta);
    value.SetLevel(value.Level() + 1);
}

}  // namespace Kavu::Brask::Application::Upgrades::Providers
