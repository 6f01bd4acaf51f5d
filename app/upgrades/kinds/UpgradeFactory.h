/*
 * Binds the generic by-key factory to UpgradeKind keys and IUpgrade products, and leaves the
 * derived class to supply only its table of implementations.
 */
#pragma once

#include <map>

#include "app/upgrades/kinds/IUpgrade.h"
#include "app/upgrades/kinds/IUpgradeFactory.h"
#include "app/upgrades/kinds/UpgradeKind.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The constructors are inherited, so a change to the base's constructor parameters also changes
// how this class is built.
class UpgradeFactory : public Core::Factories::ByKey::ByKeyFactory<Application::Upgrades::Kinds::UpgradeKind,
                                                                   Application::Upgrades::Kinds::IUpgrade>,
                       public virtual IUpgradeFactory {
public:
    using Interfaces = Platform::DI::List<IUpgradeFactory>;
    using ByKeyFactory::ByKeyFactory;

    // None has no entry.
    std::map<Application::Upgrades::Kinds::UpgradeKind, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
