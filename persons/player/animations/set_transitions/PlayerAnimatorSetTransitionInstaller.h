#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::SetTransitions {

// The player's set tables, all but the failed attack's, which the player's animator installer registers.
class PlayerAnimatorSetTransitionInstaller final : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Animations::SetTransitions
