/*
 * Registers the ordinary input handler as a singleton in the player's container; PlayerScope names
 * this installer as its handler argument, where TutorialPlayerScope puts the tutorial's one
 * instead.
 */
#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "timing/input/actions/UserInputHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// The tap handler of every player but the tutorial's.
class UserInputHandlerInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Timings::Input::Actions::UserInputHandler>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
