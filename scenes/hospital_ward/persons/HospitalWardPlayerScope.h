/*
 * Builds the player's own scope from the shared ward recipe and the player's installer.
 * HospitalWardController resolves IHospitalWardPlayerPresenter from it to reach the get-up.
 */
#pragma once

#include "animation/presenters/AnimationPresenter.h"
#include "animation_tables/animators/installers/HospitalWardPlayerAnimatorInstaller.h"
#include "animation_tables/enums/animators/states/HospitalWardPlayerAnimatorState.h"
#include "core/di/installers/KavuInstaller.h"
#include "scenes/hospital_ward/persons/HospitalWardPlayerPresenter.h"
#include "scenes/hospital_ward/persons/WardCharacterScope.h"

namespace Kavu::Brask::HospitalWard::Persons {

// Registers singletons only: unlike the girl, the player adds no voice or destroy part here.
class HospitalWardPlayerInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // The player's presenter takes an IAnimationPresenter for its get-up, so the animation
        // presenter is registered beside it, with the state type that the scope gives the recipe.
        registrar.RegisterSingleton<HospitalWardPlayerPresenter>()
            .RegisterSingleton<Core::Animations::Presenters::AnimationPresenter<
                Generated::Enums::Animators::States::HospitalWardPlayerAnimatorState>>();
    }
};

// The player in the ward's bed: an animator without root motion and the presenter of its get-up.
class HospitalWardPlayerScope
    : public WardCharacterScope<Generated::Enums::Animators::States::HospitalWardPlayerAnimatorState,
                                Generated::Animators::Installers::HospitalWardPlayerAnimatorInstaller,
                                HospitalWardPlayerInstaller> {};

}  // namespace Kavu::Brask::HospitalWard::Persons
