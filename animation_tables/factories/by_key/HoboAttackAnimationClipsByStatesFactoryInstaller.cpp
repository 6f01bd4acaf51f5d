/*
 * Registers the hobos' single attack-clip factory and the four table classes it chooses from. The
 * factory goes through one registrar and the tables through the other, and the list of tables has
 * to match the factory's map.
 */
#include "animation_tables/factories/by_key/HoboAttackAnimationClipsByStatesFactoryInstaller.h"

#include "animation_tables/animators/clips/BifaceHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/HeadgutHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/MaraHoboAttackAnimationClipsByStates.h"
#include "animation_tables/animators/clips/PredatorHoboAttackAnimationClipsByStates.h"
#include "animation_tables/factories/by_key/HoboAttackAnimationClipsByStatesFactory.h"
#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

void HoboAttackAnimationClipsByStatesFactoryInstaller::RegisterSingletons(
    Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    registrar.RegisterSingleton<HoboAttackAnimationClipsByStatesFactory>();
}

void HoboAttackAnimationClipsByStatesFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // The calls form one chained statement, so a further table goes before the final semicolon.
    // These are the classes behind `Biface`, `Headgut`, `Mara` and `Predator`; leaving one out
    // would still compile, but its key would point to a class not registered here.
    registrar.RegisterSingletonAsSelf<Animators::Clips::BifaceHoboAttackAnimationClipsByStates>()
        .RegisterSingletonAsSelf<Animators::Clips::HeadgutHoboAttackAnimationClipsByStates>()
        .RegisterSingletonAsSelf<Animators::Clips::MaraHoboAttackAnimationClipsByStates>()
        .RegisterSingletonAsSelf<Animators::Clips::PredatorHoboAttackAnimationClipsByStates>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
