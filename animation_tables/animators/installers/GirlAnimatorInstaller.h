/*
 * Declares the installer for the girl's animator, binding the common base to her state enum and
 * state provider; it overrides only the step for handwritten classes.
 */
#pragma once

#include "animation_tables/animators/installers/CharacterAnimatorInstaller.h"
#include "animation_tables/animators/state_providers/AnimatorStateProviders.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "core/di/installers/KavuInstallerParameters.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// The animator of the girl of the hospital street.
class GirlAnimatorInstaller final : public CharacterAnimatorInstaller<Enums::Animators::States::GirlAnimatorState,
                                                                      StateProviders::GirlAnimatorStateProvider> {
public:
    // The tables are chosen in the source file, so callers pass nothing but the installer
    // parameters.
    explicit GirlAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters);

protected:
    // Runs last in the base's singleton registration.
    void RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Generated::Animators::Installers
