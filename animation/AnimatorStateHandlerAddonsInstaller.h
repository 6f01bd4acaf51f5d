#pragma once

#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"

namespace Kavu::Brask::Core::Animations {

// The add-on executors every person has: velocity, direction and facing at a state's start.
class AnimatorStateHandlerAddonsInstaller : public DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(DI::Registrars::IKavuSingletonRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Core::Animations
