/*
 * Registers the bar factory and the classes its table names, split by lifetime according to
 * whether a bar's numbers are constants or drawn in its constructor.
 */
#include "timing/pendulum/kinds/PendulumFactoryInstaller.h"

#include "timing/pendulum/kinds/FightingPendulumKinds.h"
#include "timing/pendulum/kinds/FixedPendulumKinds.h"
#include "timing/pendulum/kinds/PendulumFactory.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

namespace Kinds = Gameplay::Timings::Pendulum::Kinds;

void PendulumFactoryInstaller::RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) {
    // PendulumLauncher is injected with IPendulumFactory, the one type in this class's Interfaces
    // list.
    registrar.RegisterSingleton<PendulumFactory>();
}

void PendulumFactoryInstaller::RegisterSingletonsAsSelf(
    Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    // One object can serve many starts because these kinds have only const methods after
    // construction. Start time, percent and stretched period live in the launcher, so slow motion
    // leaves the shared object unchanged.
    registrar.RegisterSingletonAsSelf<Kinds::Bad1000>()
        .RegisterSingletonAsSelf<Kinds::Bad40Normal80Perfect1000>()
        .RegisterSingletonAsSelf<Kinds::Bad40Normal80Perfect2000>()
        .RegisterSingletonAsSelf<Kinds::Bad90Normal1000>()
        .RegisterSingletonAsSelf<Kinds::Bad80Normal1000>()
        .RegisterSingletonAsSelf<Kinds::Bad60Normal2000>()
        .RegisterSingletonAsSelf<Kinds::Bad60Perfect1000>()
        .RegisterSingletonAsSelf<Kinds::Bad60Perfect2000>()
        .RegisterSingletonAsSelf<Kinds::PerfectEvenExpired1000>()
        .RegisterSingletonAsSelf<Kinds::Perfect1500>()
        .RegisterSingletonAsSelf<Kinds::Perfect2000>()
        .RegisterSingletonAsSelf<Kinds::ExtremeFast>()
        .RegisterSingletonAsSelf<Kinds::Dog>();
}

void PendulumFactoryInstaller::RegisterTransientsAsSelf(
    Core::DI::Registrars::IKavuTransientAsSelfRegistrar& registrar) {
    // As singletons these would repeat the first period drawn and miss later reaction upgrades,
    // since both enter in the constructor.
    registrar.RegisterTransientAsSelf<Kinds::HardHoboFighting>().RegisterTransientAsSelf<Kinds::MaraFighting>();
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
