#pragma once

#include <vector>

#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/pendulum/PendulumKind.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Bosses {

// The bar kinds the bosses draw from or take in turn; every getter builds a new sequence.

struct IGiantFightingPendulumKindSets {
    virtual ~IGiantFightingPendulumKindSets() = default;

    virtual std::vector<PendulumKind> PendulumKinds() const = 0;
};

class GiantFightingPendulumKindSets : public virtual IGiantFightingPendulumKindSets,
                                      public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IGiantFightingPendulumKindSets>;

    // Bad90Normal1000 three times of five.
    std::vector<PendulumKind> PendulumKinds() const override {
        return {PendulumKind::Bad40Normal80Perfect1000, PendulumKind::Bad60Perfect1000, PendulumKind::Bad90Normal1000,
                PendulumKind::Bad90Normal1000, PendulumKind::Bad90Normal1000};
    }
};

struct IScorpionBoFightingPendulumKindSets {
    virtual ~IScorpionBoFightingPendulumKindSets() = default;

    virtual std::vector<PendulumKind> BoPendulumKinds() const = 0;
    virtual std::vector<PendulumKind> NoBoPendulumKinds() const = 0;
    virtual std::vector<PendulumKind> ElectricPendulumKinds() const = 0;
};

class ScorpionBoFightingPendulumKindSets : public virtual IScorpionBoFightingPendulumKindSets,
                                           public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IScorpionBoFightingPendulumKindSets>;

    // Drawn from while the player carries a weapon.
    std::vector<PendulumKind> BoPendulumKinds() const override {
        return {PendulumKind::Bad40Normal80Perfect1000, PendulumKind::Bad60Perfect1000, PendulumKind::Bad90Normal1000};
    }
    // Taken in this order while the player is unarmed.
    std::vector<PendulumKind> NoBoPendulumKinds() const override {
        return {PendulumKind::PerfectEvenExpired1000, PendulumKind::Bad90Normal1000, PendulumKind::Bad1000};
    }
    // An exchange against the electric scorpion ends the fight, so one bar suffices.
    std::vector<PendulumKind> ElectricPendulumKinds() const override { return {PendulumKind::PerfectEvenExpired1000}; }
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Bosses
