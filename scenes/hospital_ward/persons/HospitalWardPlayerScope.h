#pragma once

#include "animation/AnimatorParametersInstaller.h"
#include "animation/AnimatorSetTransitionInstaller.h"
#include "animation/NoRootMotionAnimatorInstaller.h"
#include "animation/RandomValuesInstaller.h"
#include "animation/presenters/AnimationPresenter.h"
#include "animation_tables/animators/installers/HospitalWardPlayerAnimatorInstaller.h"
#include "animation_tables/enums/animators/states/HospitalWardPlayerAnimatorState.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "scenes/hospital_ward/persons/HospitalWardPlayerPresenter.h"

namespace Kavu::Brask::HospitalWard::Persons {

class HospitalWardPlayerInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<HospitalWardPlayerPresenter>()
            .RegisterSingleton<Core::Animations::Presenters::AnimationPresenter<
                Generated::Enums::Animators::States::HospitalWardPlayerAnimatorState>>();
    }
};

// The player in the ward's bed: an animator without root motion and the presenter of its get-up.
class HospitalWardPlayerScope : public Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        using State = Generated::Enums::Animators::States::HospitalWardPlayerAnimatorState;
        registrar.RegisterInstaller<Core::Animations::AnimatorSetTransitionInstaller<State>>()
            .RegisterInstaller<Core::Animations::AnimatorParametersInstaller<State>>()
            .RegisterInstaller<Core::Animations::NoRootMotionAnimatorInstaller<State>>()
            .RegisterInstaller<Generated::Animators::Installers::HospitalWardPlayerAnimatorInstaller>()
            .RegisterInstaller<Core::Animations::RandomValuesInstaller<State>>()
            .RegisterInstaller<HospitalWardPlayerInstaller>();
    }
};

}  // namespace Kavu::Brask::HospitalWard::Persons
