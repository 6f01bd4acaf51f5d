#pragma once

#include <map>

#include "core/factories/by_key/ByKeyFactory.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"
#include "timing/pendulum/kinds/IPendulumFactory.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

class PendulumFactory : public Core::Factories::ByKey::ByKeyFactory<Gameplay::Timings::Pendulum::PendulumKind,
                                                                    Gameplay::Timings::Pendulum::IPendulum>,
                        public virtual IPendulumFactory {
public:
    using Interfaces = Platform::DI::List<IPendulumFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Every kind maps to the class of its name, except EasyHoboFighting, whose class is MaraFighting; None has
    // no entry.
    std::map<Gameplay::Timings::Pendulum::PendulumKind, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
