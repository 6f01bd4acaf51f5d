#pragma once

#include "core/di/installers/IKavuInstaller.h"
#include "core/di/registrars/KavuInstanceProviderFuncRegistrar.h"

namespace Kavu::Brask::Core::DI::Registrars {

// The view handed to the instance-providers phase: registers a slot and returns the registrar of its readers.
struct IKavuInstanceProviderRegistrar {
    virtual ~IKavuInstanceProviderRegistrar() = default;

    template <class TBase, class TInstanceProvider>
    KavuInstanceProviderFuncRegistrar<TBase> RegisterInstanceProvider() {
        RegistrarInstaller().RegisterInstanceProvider<TBase, TInstanceProvider>();
        return KavuInstanceProviderFuncRegistrar<TBase>(RegistrarInstaller());
    }

protected:
    virtual Installers::IKavuInstaller& RegistrarInstaller() = 0;
};

}  // namespace Kavu::Brask::Core::DI::Registrars
