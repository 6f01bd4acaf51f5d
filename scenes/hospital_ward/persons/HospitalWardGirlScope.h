/*
 * Builds the girl's own scope. WardCharacterScope runs the shared animator installers with her
 * state type, and HospitalWardGirlInstaller then adds what is hers alone. HospitalWardController
 * later resolves IHospitalWardGirlPresenter from the finished scope.
 */
#pragma once

#include "animation/presenters/AnimationPresenter.h"
#include "animation_tables/animators/installers/HospitalWardGirlAnimatorInstaller.h"
#include "animation_tables/enums/animators/states/HospitalWardGirlAnimatorState.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/positioning/PositionableController.h"
#include "scenes/hospital_ward/persons/HospitalWardGirlAnimationSoundController.h"
#include "scenes/hospital_ward/persons/HospitalWardGirlPresenter.h"
#include "scenes/hospital_ward/persons/WardCharacterScope.h"

namespace Kavu::Brask::HospitalWard::Persons {

// Runs last in the recipe. It registers no animator itself, though her presenter needs one: that
// part is left to the installers before it.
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
        // The animation presenter is given the same state type that HospitalWardGirlScope passes
        // to the recipe; the two must stay equal, or it would work with states other than those of
        // her animator.
        registrar.RegisterSingleton<HospitalWardGirlPresenter>()
            .RegisterSingleton<Core::Animations::Presenters::AnimationPresenter<
                Generated::Enums::Animators::States::HospitalWardGirlAnimatorState>>();
    }
};

// The girl at the bedside: an animator without root motion, her voice and her destroy part.
class HospitalWardGirlScope
    : public WardCharacterScope<Generated::Enums::Animators::States::HospitalWardGirlAnimatorState,
                                Generated::Animators::Installers::HospitalWardGirlAnimatorInstaller,
                                HospitalWardGirlInstaller> {};

}  // namespace Kavu::Brask::HospitalWard::Persons
