/*
 * Narrows an installer to its as-self singleton registrations, passing each straight on and
 * returning itself so that several can be written as one chain.
 */
#pragma once

#include "core/di/installers/IKavuInstaller.h"

namespace Kavu::Brask::Core::DI::Registrars {

// The view handed to the singletons-as-self phase.
struct IKavuSingletonAsSelfRegistrar {
    virtual ~IKavuSingletonAsSelfRegistrar() = default;

    template <class T>
    IKavuSingletonAsSelfRegistrar& RegisterSingletonAsSelf() {
        RegistrarInstaller().RegisterSingletonAsSelf<T>();
        return *this;
    }

protected:
    virtual Installers::IKavuInstaller& RegistrarInstaller() = 0;
};

}  // namespace Kavu::Brask::Core::DI::Registrars
