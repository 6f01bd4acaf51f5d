#pragma once

#include "animation/AnimatorParametersInstaller.h"
#include "animation/AnimatorSetTransitionInstaller.h"
#include "animation/NoRootMotionAnimatorInstaller.h"
#include "animation/RandomValuesInstaller.h"
#include "animation/presenters/AnimationPresenter.h"
#include "animation_tables/animators/installers/HospitalWardGirlAnimatorInstaller.h"
#include "animation_tables/enums/animators/states/HospitalWardGirlAnimatorState.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/positioning/PositionableController.h"
#include "scenes/hospital_ward/persons/HospitalWardGirlAnimationSoundController.h"
#include "scenes/hospital_ward/persons/HospitalWardGirlPresenter.h"

namespace Kavu::Brask::HospitalWard::Persons {

class HospitalWardGirlInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        // The positionable part is the girl's destroy part.
        registrar.RegisterController<Gameplay::PositionableController>()
            .RegisterController<HospitalWardGirlAnimationSoundController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<HospitalWardGirlPresenter>()
            .RegisterSingleton<Core::Animations::Presenters::AnimationPresenter<
                Generated::Enums::Animators::States::HospitalWardGirlAnimatorState>>();
    }
};

// The girl at the bedside: an animator without root motion, her voice and her destroy part.
class HospitalWardGirlScope : public Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        using State = Generated::Enums::Animators::States::HospitalWardGirlAnimatorState;
        registrar.RegisterInstaller<Core::Animations::AnimatorSetTransitionInstaller<State>>()
            .RegisterInstaller<Core::Animations::AnimatorParametersInstaller<State>>()
            .RegisterInstaller<Core::Animations::NoRootMotionAnimatorInstaller<State>>()
            .RegisterInstaller<Generated::Animators::Installers::HospitalWardGirlAnimatorInstaller>()
            .RegisterInstaller<Core::Animations::RandomValuesInstaller<State>>()
            .RegisterInstaller<HospitalWardGirlInstaller>();
    }
};

}  // namespace Kavu::Brask::HospitalWard::Persons
