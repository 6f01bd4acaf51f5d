/*
 * Ties the scorpion boss's state vocabulary and its state provider to the shared character
 * installer, so this class adds only a constructor and one registration override.
 */
#pragma once

#include "animation_tables/animators/installers/CharacterAnimatorInstaller.h"
#include "animation_tables/animators/state_providers/AnimatorStateProviders.h"
#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "core/di/installers/KavuInstallerParameters.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// The animator of the scorpion boss.
class ScorpionBossAnimatorInstaller final
    : public CharacterAnimatorInstaller<Enums::Animators::States::ScorpionBossAnimatorState,
                                        StateProviders::ScorpionBossAnimatorStateProvider> {
public:
    // Marked explicit so that a parameters object never converts silently into an installer.
    explicit ScorpionBossAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters);

protected:
    // The override keyword makes a changed base signature a compile error.
    void RegisterCharacterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Generated::Animators::Installers
