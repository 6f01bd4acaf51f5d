#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "persons/player/sounds/PlayerRunAnimationSoundController.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// The running and fast-running loops. Registered after the base installer's sound component, so the player's
// animation sound controller resolves to this one: slow motion and the end of a state stop the run loops.
class PlayerRunSoundsInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Sounds::PlayerRunAnimationSoundController>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
