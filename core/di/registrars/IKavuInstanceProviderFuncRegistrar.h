#pragma once

#include "core/di/installers/IKavuInstaller.h"

namespace Kavu::Brask::Core::DI::Registrars {

// Registers the readers of a slot of TBase, each for a T under which the slot is read.
template <class TBase>
struct IKavuInstanceProviderFuncRegistrar {
    virtual ~IKavuInstanceProviderFuncRegistrar() = default;

    template <class T>
    IKavuInstanceProviderFuncRegistrar& RegisterTryFunc() {
        RegistrarInstaller().template RegisterInstanceProviderTryFunc<TBase, T>();
        return *this;
    }

    template <class T>
    IKavuInstanceProviderFuncRegistrar& RegisterReachedFunc() {
        RegistrarInstaller().template RegisterInstanceProviderReachedFunc<TBase, T>();
        return *this;
    }

    template <class T>
    IKavuInstanceProviderFuncRegistrar& RegisterFunc() {
        RegistrarInstaller().template RegisterInstanceProviderFunc<TBase, T>();
        return *this;
    }

protected:
    virtual Installers::IKavuInstaller& RegistrarInstaller() = 0;
};

}  // namespace Kavu::Brask::Core::DI::Registrars
