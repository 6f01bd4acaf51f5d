/*
 * Wraps another gap provider and enlarges the upper limit of its interval by the ground both
 * persons can cover before the hit. The attack record passes through unchanged, and its delay is
 * what turns the two speeds into a distance.
 */
#pragma once

#include <cmath>
#include <memory>
#include <utility>

#include "core/di/instances/ReachedFunc.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/gaps/LessThanGapInterval.h"
#include "persons/attack/gaps/IAttackGapProvider.h"
#include "persons/path_items/IPerson.h"
#include "platform/async/Pooled.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps {

// The attack gap widened by the distance both persons cover, whatever their directions, between the clip's start
// and its hit. The velocities are read at each computation.
class AttackGapProvider : public virtual IAttackGapProvider, public virtual Platform::Engine::Managed {
public:
    AttackGapProvider(Core::DI::Instances::ReachedFunc<PathItems::IPerson> rivalVelocityProviderFunc,
                      std::shared_ptr<IVelocityProvider> velocityProvider,
                      std::shared_ptr<IAttackGapProvider> noVelocityAttackGapProvider)
        : _rivalVelocityProviderFunc(std::move(rivalVelocityProviderFunc)),
          _velocityProvider(std::move(velocityProvider)),
          _noVelocityAttackGapProvider(std::move(noVelocityAttackGapProvider)) {}

    // Speed changes how early the attack may start, not which attack it is.
    std::shared_ptr<Parameters::IAttackParameters> NextAttackParameters() const override {
        return _noVelocityAttackGapProvider->NextAttackParameters();
    }

    std::shared_ptr<Gameplay::Gaps::GapInterval> GetAttackGapInterval() override {
        const auto base = _noVelocityAttackGapProvider->GetAttackGapInterval();
        // Looked up on every call, so the speed is that of the person reached now.
        const auto rival = _rivalVelocityProviderFunc.Create();
        const float ownVelocity = _velocityProvider->Velocity();
        const float rivalVelocity = rival->Velocity();
        const float delay = NextAttackParameters()->AnimationDelay();
        // With speeds 3 and -2, a delay of 0.5 and a base limit of 1.5 this gives (3 + 2) * 0.5 +
        // 1.5 = 4. Without the absolute values the speeds would partly cancel out and give 2. When
        // both persons stand still, or the delay is 0, the base limit remains.
        const float max = (std::fabs(ownVelocity) + std::fabs(rivalVelocity)) * delay + base->MaxValue();
        return Platform::Async::MakePooled<Gameplay::Gaps::LessThanGapInterval>(max);
    }

private:
    Core::DI::Instances::ReachedFunc<PathItems::IPerson> _rivalVelocityProviderFunc;
    std::shared_ptr<IVelocityProvider> _velocityProvider;
    std::shared_ptr<IAttackGapProvider> _noVelocityAttackGapProvider;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Gaps
