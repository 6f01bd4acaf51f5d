/*
 * Assembles the girl's dependency scope in layers, each override calling the one below before
 * adding its own installers. PersonScope comes first, then the girl's base list, then the factory
 * and random animation values of GirlScope. Every template here that depends on an animator state
 * is given the same enum through the GirlState alias.
 */
#include "scenes/hospital_street/persons/girls/installations/GirlScopes.h"

#include "animation/RandomValuesInstaller.h"
#include "animation/RootMotionAnimatorInstaller.h"
#include "animation_tables/animators/installers/GirlAnimatorInstaller.h"
#include "animation_tables/factories/by_key/GirlAttackAnimationClipsByStatesFactoryInstaller.h"
#include "persons/health/hits/HittableInstaller.h"
#include "scenes/generated/factories/by_key/GirlItemHandlerFactoryInstaller.h"
#include "scenes/generated/factories/by_key/GirlReachedItemGapFactoryInstaller.h"
#include "scenes/hospital_street/persons/girls/cameras/installations/GirlHospitalStreetCameraInstaller.h"
#include "scenes/hospital_street/persons/girls/installations/GirlInstallers.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Installations {

using GirlState = Generated::Enums::Animators::States::GirlAnimatorState;

void GirlBaseScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    // This override replaces the base version, so without the explicit call everything PersonScope
    // registers would be missing from her scope.
    PersonScope::RegisterInstallers(registrar);
    registrar.RegisterInstaller<Generated::Factories::ByKey::GirlItemHandlerFactoryInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::GirlReachedItemGapFactoryInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::GirlAttackAnimationClipsByStatesFactoryInstaller>()
        .RegisterInstaller<Core::Animations::RootMotionAnimatorInstaller<GirlState>>()
        .RegisterInstaller<GirlReachedItemInstaller>()
        .RegisterInstaller<Generated::Animators::Installers::GirlAnimatorInstaller>()
        .RegisterInstaller<GirlBaseInstaller>()
        .RegisterInstaller<Cameras::Installations::GirlHospitalStreetCameraInstaller>()
        .RegisterInstaller<Gameplay::Items::Persons::Hits::HittableInstaller>();
}

void GirlScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    // Calls the direct base and not PersonScope, which would skip the girl's own installers;
    // PersonScope is reached through it, once.
    GirlBaseScope::RegisterInstallers(registrar);
    // GirlPathItemInstaller belongs after the base list in meaning as well: the factory it
    // registers takes the chaser that the base layer provides.
    registrar.RegisterInstaller<GirlPathItemInstaller>()
        .RegisterInstaller<Core::Animations::RandomValuesInstaller<GirlState>>();
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Installations
