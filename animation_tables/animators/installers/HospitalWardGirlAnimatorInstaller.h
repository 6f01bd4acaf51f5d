#pragma once

#include "animation_tables/animators/installers/CharacterAnimatorInstaller.h"
#include "animation_tables/animators/state_providers/AnimatorStateProviders.h"
#include "animation_tables/enums/animators/states/HospitalWardGirlAnimatorState.h"
#include "core/di/installers/KavuInstallerParameters.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// The animator of the girl of the hospital ward scenes. It has no classes of its own: it registers the head, its one
// row and its one group.
class HospitalWardGirlAnimatorInstaller final
    : public CharacterAnimatorInstaller<Enums::Animators::States::HospitalWardGirlAnimatorState,
                                        StateProviders::HospitalWardGirlAnimatorStateProvider> {
public:
    explicit HospitalWardGirlAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters);
};

}  // namespace Kavu::Brask::Generated::Animators::Installers
