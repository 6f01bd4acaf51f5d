#pragma once

#include "animation/RandomValuesInstaller.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "persons/player/installations/PlayerBaseScope.h"
#include "persons/player/installations/PlayerInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// What every player variant adds after the shared installers: the variant draw, the player's factory, then the
// variant's run sounds and tap handler, the only two rows in which the variants differ.
template <class TRunSoundsInstaller, class THandlerInstaller>
class PlayerVariantScope : public PlayerBaseScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PlayerBaseScope::RegisterInstallers(registrar);
        registrar
            .RegisterInstaller<
                Core::Animations::RandomValuesInstaller<Generated::Enums::Animators::States::PlayerAnimatorState>>()
            .RegisterInstaller<PlayerInstaller>();
        registrar.template RegisterInstaller<TRunSoundsInstaller>();
        registrar.template RegisterInstaller<THandlerInstaller>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
