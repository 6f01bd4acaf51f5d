#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::SetTransitions::Installations {

// The giant's eleven set tables; they are found by the set they leave, so the order is only the registrations'.
class GiantBossAnimatorSetTransitionInstaller final : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Animations::SetTransitions::Installations
