/*
 * Declares the giant boss's installer: the common base tied to his state enum and state provider,
 * with one override for the classes that his tables can't describe.
 */
#pragma once

#include "animation_tables/animators/installers/CharacterAnimatorInstaller.h"
#include "animation_tables/animators/state_providers/AnimatorStateProviders.h"
#include "animation_tables/enums/animators/states/GiantBossAnimatorState.h"
#include "core/di/installers/KavuInstallerParameters.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// The animator of the giant boss.
class GiantBossAnimatorInstaller final
    : public CharacterAnimatorInstaller<Enums::Animators::States::GiantBossAnimatorState,
                                        StateProviders::GiantBossAnimatorStateProvider> {
public:
    // Explicit, so parameters alone never turn into an installer silently.
    explicit GiantBossAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters);

protected:
    // Replaces an empty hook of the base, so it has no base version to call.
    void RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Generated::Animators::Installers
