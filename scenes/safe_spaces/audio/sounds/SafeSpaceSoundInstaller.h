/*
 * Registers the hub's two sound controllers, one keyed by `SafeSpaceSoundKind` and one for
 * teleports. `SafeSpaceScope` lists this installer, which is how both reach the hub's container.
 */
#pragma once

#include "app/audio/sounds/kinds/teleport/TeleportSoundController.h"
#include "core/di/installers/KavuInstaller.h"
#include "scenes/safe_spaces/audio/sounds/SafeSpaceSoundController.h"

namespace Kavu::Brask::SafeSpaces::Audio::Sounds {

// The character's sounds and its arrival's teleport sound.
class SafeSpaceSoundInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        // The calls chain on the registrar that each registration returns.
        registrar.RegisterController<SafeSpaceSoundController>()
            .RegisterController<Application::Audio::Sounds::Kinds::Teleport::TeleportSoundController>();
    }
};

}  // namespace Kavu::Brask::SafeSpaces::Audio::Sounds
