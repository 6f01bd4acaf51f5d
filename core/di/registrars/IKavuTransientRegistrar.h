/*
 * Narrows an installer to transient registration: the template forwards T to the installer behind
 * RegistrarInstaller() and returns the same view, so several registrations can be chained.
 */
#pragma once

#include "core/di/installers/IKavuInstaller.h"

namespace Kavu::Brask::Core::DI::Registrars {

// The view handed to the transients phase.
struct IKavuTransientRegistrar {
    virtual ~IKavuTransientRegistrar() = default;

    template <class T>
    IKavuTransientRegistrar& RegisterTransient() {
        RegistrarInstaller().RegisterTransient<T>();
        return *this;
    }

protected:
    virtual Installers::IKavuInstaller& RegistrarInstaller() = 0;
};

}  // namespace Kavu::Brask::Core::DI::Registrars
