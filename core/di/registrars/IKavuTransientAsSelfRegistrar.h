/*
 * Forwards as-self transient registrations to the installer supplied by the derived class and
 * returns itself for chaining. The installer stays behind a protected method, so code holding this
 * view cannot reach its other registrations.
 */
#pragma once

#include "core/di/installers/IKavuInstaller.h"

namespace Kavu::Brask::Core::DI::Registrars {

// The view handed to the transients-as-self phase.
struct IKavuTransientAsSelfRegistrar {
    virtual ~IKavuTransientAsSelfRegistrar() = default;

    template <class T>
    IKavuTransientAsSelfRegistrar& RegisterTransientAsSelf() {
        RegistrarInstaller().RegisterTransientAsSelf<T>();
        return *this;
    }

protected:
    virtual Installers::IKavuInstaller& RegistrarInstaller() = 0;
};

}  // namespace Kavu::Brask::Core::DI::Registrars
