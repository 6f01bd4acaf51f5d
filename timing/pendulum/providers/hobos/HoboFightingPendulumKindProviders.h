/*
 * Splits a hobo's bar choice into a shared decision and one value per difficulty. The base class
 * holds the counterattack rule and the fallback kind, and the two final classes do nothing but
 * supply that kind, so a change to IssueNext reaches both of them.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/pendulum/providers/IFightingPendulumKindProvider.h"
#include "timing/pendulum/providers/hobos/ICounterattackFightingPendulumKindProvider.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Hobos {

// A hobo's fight bar: the counterattack's when its rule applies, else the character's ordinary fight bar.
class HoboFightingPendulumKindProvider : public virtual IFightingPendulumKindProviderImpl,
                                         public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IFightingPendulumKindProviderImpl>;

    // The history must be complete up to the latest exchange, because the counterattack rule reads
    // its end.
    PendulumKind IssueNext(const std::vector<Timings::Timing>& timings) override;

protected:
    // Protected, so the base is built only through a subclass that names its ordinary kind.
    HoboFightingPendulumKindProvider(std::shared_ptr<ICounterattackFightingPendulumKindProvider> counterattack,
                                     PendulumKind ordinaryKind);

private:
    std::shared_ptr<ICounterattackFightingPendulumKindProvider> _counterattackFightingPendulumKindProvider;
    // Set once by the subclass constructor and not changed afterwards.
    PendulumKind _ordinaryKind;
};

// Mara and Headgut.
class EasyHoboFightingPendulumKindProvider final : public HoboFightingPendulumKindProvider {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<ICounterattackFightingPendulumKindProvider>>;

    // Only the rule is injected; the kind is fixed here, which keeps it out of the container's
    // argument list.
    explicit EasyHoboFightingPendulumKindProvider(
        std::shared_ptr<ICounterattackFightingPendulumKindProvider> counterattack)
        : HoboFightingPendulumKindProvider(std::move(counterattack), PendulumKind::EasyHoboFighting) {}
};

// Predator and Biface.
class HardHoboFightingPendulumKindProvider final : public HoboFightingPendulumKindProvider {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<ICounterattackFightingPendulumKindProvider>>;

    // Takes the same counterattack rule as the easy variant, so the two differ only in the
    // fallback bar.
    explicit HardHoboFightingPendulumKindProvider(
        std::shared_ptr<ICounterattackFightingPendulumKindProvider> counterattack)
        : HoboFightingPendulumKindProvider(std::move(counterattack), PendulumKind::HardHoboFighting) {}
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Hobos
