/*
 * Supplies the table that pairs each upgrade kind other than None with the class that implements
 * it, built as a new map on every call.
 */
#include "app/upgrades/kinds/UpgradeFactory.h"

#include "app/upgrades/kinds/DamagePerHitUpgrade.h"
#include "app/upgrades/kinds/HealthUpgrade.h"
#include "app/upgrades/kinds/ReactionUpgrade.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Application::Upgrades::Kinds::UpgradeKind, Platform::DI::Impl> UpgradeFactory::ImplementationsByKey() const {
    namespace Kinds = Application::Upgrades::Kinds;
    // A std::map keeps one entry per key, so listing a kind twice would drop one of them without
    // an error.
    return {
        {Kinds::UpgradeKind::Health, Platform::DI::Impl::Of<Kinds::HealthUpgrade>()},
        {Kinds::UpgradeKind::DamagePerHit, Platform::DI::Impl::Of<Kinds::DamagePerHitUpgrade>()},
        {Kinds::UpgradeKind::Reaction, Platform::DI::Impl::Of<Kinds::ReactionUpgrade>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
