#pragma once

#include <cstdint>
#include <vector>

#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/pendulum/PendulumImpl.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Kinds {

// What every kind class shares: it holds the shared rule built from its own numbers and forwards to it; a kind
// with a judgement of its own overrides GetTiming.
class PendulumKindBase : public virtual IPendulum, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IPendulum>;

    float PeriodSeconds() const override { return _impl.PeriodSeconds(); }
    Timings::TimingResult GetTiming(std::int32_t percent) const override { return _impl.GetTiming(percent); }
    std::vector<Timings::TimingPercent> Get() const override { return _impl.Get(); }

protected:
    explicit PendulumKindBase(const PendulumNumbers& numbers) : _impl(numbers) {}

    PendulumImpl _impl;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Kinds
