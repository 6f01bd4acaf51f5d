#pragma once

#include "animation/AnimatorParametersInstaller.h"
#include "animation/AnimatorSetTransitionInstaller.h"
#include "animation/NoRootMotionAnimatorInstaller.h"
#include "animation/RandomValuesInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"

namespace Kavu::Brask::HospitalWard::Persons {

// The recipe both ward characters run: an animator without root motion over the character's vocabulary, its
// generated animator installer fourth, then the character's own installer.
template <class TAnimatorState, class TAnimatorInstaller, class TInstaller>
class WardCharacterScope : public Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.template RegisterInstaller<Core::Animations::AnimatorSetTransitionInstaller<TAnimatorState>>()
            .template RegisterInstaller<Core::Animations::AnimatorParametersInstaller<TAnimatorState>>()
            .template RegisterInstaller<Core::Animations::NoRootMotionAnimatorInstaller<TAnimatorState>>()
            .template RegisterInstaller<TAnimatorInstaller>()
            .template RegisterInstaller<Core::Animations::RandomValuesInstaller<TAnimatorState>>()
            .template RegisterInstaller<TInstaller>();
    }
};

}  // namespace Kavu::Brask::HospitalWard::Persons
