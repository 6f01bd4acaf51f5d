/*
 * Declares the player's installer: the common base with the player's state enum and state
 * provider, and an override for the classes that aren't made from table rows.
 */
#pragma once

#include "animation_tables/animators/installers/CharacterAnimatorInstaller.h"
#include "animation_tables/animators/state_providers/AnimatorStateProviders.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "core/di/installers/KavuInstallerParameters.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// The animator of the player.
class PlayerAnimatorInstaller final : public CharacterAnimatorInstaller<Enums::Animators::States::PlayerAnimatorState,
                                                                        StateProviders::PlayerAnimatorStateProvider> {
public:
    // Leaves the container untouched; registration starts when the base's methods are called.
    explicit PlayerAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters);

protected:
    // The class is final, so no further player installer can extend this list.
    void RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Generated::Animators::Installers
