#pragma once

#include "animation_tables/animators/installers/CharacterAnimatorInstaller.h"
#include "animation_tables/animators/state_providers/AnimatorStateProviders.h"
#include "animation_tables/enums/animators/states/HospitalWardPlayerAnimatorState.h"
#include "core/di/installers/KavuInstallerParameters.h"

namespace Kavu::Brask::Generated::Animators::Installers {

// The animator of the player of the hospital ward scenes. It has no classes of its own: it registers the head, its one
// row and its one group.
class HospitalWardPlayerAnimatorInstaller final
    : public CharacterAnimatorInstaller<Enums::Animators::States::HospitalWardPlayerAnimatorState,
                                        StateProviders::HospitalWardPlayerAnimatorStateProvider> {
public:
    explicit HospitalWardPlayerAnimatorInstaller(const Core::DI::Installers::KavuInstallerParameters& parameters);
};

}  // namespace Kavu::Brask::Generated::Animators::Installers
