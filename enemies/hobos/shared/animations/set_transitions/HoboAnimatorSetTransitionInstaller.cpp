/*
 * Registers the hobos' set transition tables as singletons; the tables hold just compile-time
 * data, so one instance of each is enough.
 */
#include "enemies/hobos/shared/animations/set_transitions/HoboAnimatorSetTransitionInstaller.h"

#include "enemies/hobos/shared/animations/set_transitions/HoboSetTransitions.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::SetTransitions {

void HoboAnimatorSetTransitionInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // Each table class of HoboSetTransitions.h appears here once. The order carries no meaning,
    // since each table answers for a different set. A table added to that header also needs its
    // line here, or this installer leaves it out of the container.
    registrar.RegisterSingleton<HoboFailRivalSetTransitions>()
        .RegisterSingleton<HoboAttackRivalSetTransitions>()
        .RegisterSingleton<HoboFootballKillSetTransitions>()
        .RegisterSingleton<HoboAttackFightSetTransitions>()
        .RegisterSingleton<HoboFightSetTransitions>()
        .RegisterSingleton<HoboForwardFightSetTransitions>()
        .RegisterSingleton<HoboBackwardFightSetTransitions>()
        .RegisterSingleton<HoboInitialSetTransitions>()
        .RegisterSingleton<HoboRivalSetTransitions>()
        .RegisterSingleton<HoboFailFightSetTransitions>()
        .RegisterSingleton<HoboHitReactRivalSetTransitions>()
        .RegisterSingleton<HoboHitReactFightSetTransitions>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Animations::SetTransitions
