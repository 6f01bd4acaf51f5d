#pragma once

#include <functional>

#include "core/di/installers/KavuInstallerFactory.h"
#include "core/di/installers/KavuInstallerParameters.h"

namespace Kavu::Brask::Core::DI::Registrars {

// Handed to a scope's RegisterInstallers: each call creates one installer, lets the custom step (if any) see it,
// and has it register completely before the next; no installer outlives its registration.
struct IKavuInstallerRegistrar {
    virtual ~IKavuInstallerRegistrar() = default;

    template <class TInstaller>
    IKavuInstallerRegistrar& RegisterInstaller() {
        Installers::KavuInstallerFactory<TInstaller>::Create(InstallerParameters())->Register();
        return *this;
    }

    template <class TInstaller>
    void RegisterInstaller(const std::function<void(TInstaller&)>& customRegistration) {
        const auto installer = Installers::KavuInstallerFactory<TInstaller>::Create(InstallerParameters());
        if (customRegistration) {
            customRegistration(*installer);
        }
        installer->Register();
    }

protected:
    virtual const Installers::KavuInstallerParameters& InstallerParameters() const = 0;
};

}  // namespace Kavu::Brask::Core::DI::Registrars
