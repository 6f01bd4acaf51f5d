/*
 * Registers the tutorial's input handler as a singleton in the player's container;
 * TutorialPlayerScope names this installer as its handler argument, so PlayerVariantScope
 * registers it after the run sounds.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "timing/input/actions/TutorialUserInputHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// The tutorial player's tap handler.
class TutorialUserInputHandlerInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Timings::Input::Actions::TutorialUserInputHandler>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
