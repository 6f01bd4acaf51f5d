#pragma once

#include "gameplay/scene/installations/GameplayBaseScope.h"

namespace Kavu::Brask::HospitalStreet::Installations {

// The root scope of the hospital street: the gameplay base installers, then the tap input, the presenters, the
// street's cameras and their start that sets nothing, the end screen and the street's sounds.
class HospitalStreetScope : public Gameplay::Installations::GameplayBaseScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::HospitalStreet::Installations
