/*
 * Supplies the table from which the by-key factory base learns which class implements each bar
 * kind. It names types only; whether a bar is shared or made anew is decided where
 * PendulumFactoryInstaller registers those types.
 */
#include "timing/pendulum/kinds/PendulumFactory.h"

#include "timing/pendulum/kinds/FightingPendulumKinds.h"
#include "timing/pendulum/kinds/FixedPendulumKinds.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Gameplay::Timings::Pendulum::PendulumKind, Platform::DI::Impl> PendulumFactory::ImplementationsByKey() const {
    using Gameplay::Timings::Pendulum::PendulumKind;
    namespace Kinds = Gameplay::Timings::Pendulum::Kinds;
    using Platform::DI::Impl;
    // A new kind needs a row here and a registration in the installer, as each class listed has.
    // Keys must differ, because std::map keeps one entry per key and drops a second row without an
    // error. Bad60Normal2000 and Bad60Perfect2000 have equal numbers but need separate classes,
    // since the first overrides the judgement.
    return {
        {PendulumKind::Bad1000, Impl::Of<Kinds::Bad1000>()},
        {PendulumKind::Bad40Normal80Perfect1000, Impl::Of<Kinds::Bad40Normal80Perfect1000>()},
        {PendulumKind::Bad40Normal80Perfect2000, Impl::Of<Kinds::Bad40Normal80Perfect2000>()},
        {PendulumKind::Bad90Normal1000, Impl::Of<Kinds::Bad90Normal1000>()},
        {PendulumKind::Bad80Normal1000, Impl::Of<Kinds::Bad80Normal1000>()},
        {PendulumKind::Bad60Normal2000, Impl::Of<Kinds::Bad60Normal2000>()},
        {PendulumKind::Bad60Perfect1000, Impl::Of<Kinds::Bad60Perfect1000>()},
        {PendulumKind::Bad60Perfect2000, Impl::Of<Kinds::Bad60Perfect2000>()},
        {PendulumKind::PerfectEvenExpired1000, Impl::Of<Kinds::PerfectEvenExpired1000>()},
        {PendulumKind::Perfect1500, Impl::Of<Kinds::Perfect1500>()},
        {PendulumKind::Perfect2000, Impl::Of<Kinds::Perfect2000>()},
        {PendulumKind::EasyHoboFighting, Impl::Of<Kinds::MaraFighting>()},
        {PendulumKind::HardHoboFighting, Impl::Of<Kinds::HardHoboFighting>()},
        {PendulumKind::ExtremeFast, Impl::Of<Kinds::ExtremeFast>()},
        {PendulumKind::Dog, Impl::Of<Kinds::Dog>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
