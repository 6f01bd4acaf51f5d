/*
 * Declares the installer of the hobos' animator: the common base with the hobo state enum and
 * state provider, plus the hook that brings in their records and handlers.
 */
#pragma once

#include "animation_tables/animators/installers/CharacterAnimatorInstaller.h"
#include "animation_tables/animators/state_providers/AnimatorStateProviders.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "core/di/installers/KavuInstallerParameters.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// The animator of every hobo; the four hobos share one table.
class HoboAnimatorInstaller final : public CharacterAnimatorInstaller<Enums::Animators::States::HoboAnimatorState,
                                                                      StateProviders::HoboAnimatorStateProvider> {
public:
    // Takes no argument for the kind of hobo, as the tables are the same.
    explicit HoboAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters);

protected:
    // Reached only through the base, after the table rows.
    void RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Generated::Animators::Installers
