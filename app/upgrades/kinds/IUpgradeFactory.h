#pragma once

#include "app/upgrades/kinds/IUpgrade.h"
#include "app/upgrades/kinds/UpgradeKind.h"
#include "core/factories/by_key/IByKeyFactory.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The upgrade of each upgrade kind.
struct IUpgradeFactory : public virtual Core::Factories::ByKey::IByKeyFactory<Application::Upgrades::Kinds::UpgradeKind,
                                                                              Application::Upgrades::Kinds::IUpgrade> {
    using Bases = Platform::DI::List<Core::Factories::ByKey::IByKeyFactory<Application::Upgrades::Kinds::UpgradeKind,
                                                                           Application::Upgrades::Kinds::IUpgrade>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
