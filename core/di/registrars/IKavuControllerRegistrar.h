/*
 * Offers a phase the controller registrations alone, forwarding each to the installer that the
 * implementation supplies. Calls return the registrar itself, so they can be chained, and they
 * take effect in the order written.
 */
#pragma once

#include "core/di/installers/IKavuInstaller.h"

namespace Kavu::Brask::Core::DI::Registrars {

// The view handed to the controllers phase.
struct IKavuControllerRegistrar {
    virtual ~IKavuControllerRegistrar() = default;

    template <class TComponent>
    IKavuControllerRegistrar& RegisterController() {
        RegistrarInstaller().RegisterController<TComponent>();
        return *this;
    }

    template <class TComponent>
    IKavuControllerRegistrar& RegisterControllerAsSelf() {
        RegistrarInstaller().RegisterControllerAsSelf<TComponent>();
        return *this;
    }

protected:
    virtual Installers::IKavuInstaller& RegistrarInstaller() = 0;
};

}  // namespace Kavu::Brask::Core::DI::Registrars
