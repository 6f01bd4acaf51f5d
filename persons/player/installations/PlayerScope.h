#pragma once

#include "animation/RandomValuesInstaller.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "persons/player/installations/PlayerBaseScope.h"
#include "persons/player/installations/PlayerInstaller.h"
#include "persons/player/installations/PlayerRunSoundsInstaller.h"
#include "persons/player/installations/UserInputHandlerInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// The player of the ordinary episodes.
class PlayerScope : public PlayerBaseScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PlayerBaseScope::RegisterInstallers(registrar);
        registrar
            .RegisterInstaller<
                Core::Animations::RandomValuesInstaller<Generated::Enums::Animators::States::PlayerAnimatorState>>()
            .RegisterInstaller<PlayerInstaller>()
            .RegisterInstaller<PlayerRunSoundsInstaller>()
            .RegisterInstaller<UserInputHandlerInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
