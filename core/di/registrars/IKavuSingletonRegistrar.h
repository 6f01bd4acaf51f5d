#pragma once

#include "core/di/installers/IKavuInstaller.h"

namespace Kavu::Brask::Core::DI::Registrars {

// The view handed to the singletons phase.
struct IKavuSingletonRegistrar {
    virtual ~IKavuSingletonRegistrar() = default;

    template <class T>
    IKavuSingletonRegistrar& RegisterSingleton() {
        RegistrarInstaller().RegisterSingleton<T>();
        return *this;
    }

protected:
    virtual Installers::IKavuInstaller& RegistrarInstaller() = 0;
};

}  // namespace Kavu::Brask::Core::DI::Registrars
