#pragma once

#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The factory under its interfaces; the thirteen fixed kinds as singletons by their own types, one shared object
// per scope; the two fight bars as transients, so each request draws a new period.
class PendulumFactoryInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
    void RegisterSingletonsAsSelf(Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) override;
    void RegisterTransientsAsSelf(Core::DI::Registrars::IKavuTransientAsSelfRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
