#pragma once

#include "core/factories/by_key/IByKeyFactory.h"
#include "platform/di/List.h"
#include "timing/pendulum/IPendulum.h"
#include "timing/pendulum/PendulumKind.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The timing bar of each bar kind.
struct IPendulumFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<Gameplay::Timings::Pendulum::PendulumKind,
                                                           Gameplay::Timings::Pendulum::IPendulum> {
    using Bases = Platform::DI::List<Core::Factories::ByKey::IByKeyFactory<Gameplay::Timings::Pendulum::PendulumKind,
                                                                           Gameplay::Timings::Pendulum::IPendulum>>;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
