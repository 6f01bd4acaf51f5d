#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "persons/player/sounds/EmptyPlayerRunAnimationSoundController.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// The hospital street's player runs in silence: its run-sound component answers every cue with nothing.
class HospitalStreetRunPlayerSoundsInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Sounds::EmptyPlayerRunAnimationSoundController>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
