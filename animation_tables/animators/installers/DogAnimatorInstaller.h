/*
 * Declares the dog's installer, which fixes the state enum and state provider of the common base
 * and adds one hook; the base keeps the registration sequence to itself by making it final.
 */
#pragma once

#include "animation_tables/animators/installers/CharacterAnimatorInstaller.h"
#include "animation_tables/animators/state_providers/AnimatorStateProviders.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "core/di/installers/KavuInstallerParameters.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// The animator of the dogs.
class DogAnimatorInstaller final : public CharacterAnimatorInstaller<Enums::Animators::States::DogAnimatorState,
                                                                     StateProviders::DogAnimatorStateProvider> {
public:
    // Registers nothing yet; it only passes the dog's tables on.
    explicit DogAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters);

protected:
    // Called by the base once the rows and groups are registered.
    void RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Generated::Animators::Installers
