#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Damage {

// The shared no-damage and death factories of a person scope. The person kind's own factory is registered after
// this installer, so it is the one a plain IDamagePerHitFactory resolves to.
class DamagePerHitInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Damage
