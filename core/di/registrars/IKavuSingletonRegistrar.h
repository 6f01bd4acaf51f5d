/*
 * Offers singleton registration alone and hands each call to the installer that
 * RegistrarInstaller() returns. Member templates cannot be virtual, so that one protected hook is
 * what an implementation supplies. Each call returns the same view, so calls chain.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/di/installers/IKavuInstaller.h"
#include "platform/di/IResolver.h"

namespace Kavu::Brask::Core::DI::Registrars {

// The view handed to the singletons phase.
struct IKavuSingletonRegistrar {
    virtual ~IKavuSingletonRegistrar() = default;

    template <class T>
    IKavuSingletonRegistrar& RegisterSingleton() {
        RegistrarInstaller().RegisterSingleton<T>();
        return *this;
    }

    // T must be named by the caller: with it explicit, a lambda converts to the std::function
    // parameter, which deduction alone would refuse.
    template <class T>
    IKavuSingletonRegistrar& RegisterSingleton(std::function<std::shared_ptr<T>(Platform::DI::IResolver&)> make) {
        RegistrarInstaller().RegisterSingleton<T>(std::move(make));
        return *this;
    }

protected:
    virtual Installers::IKavuInstaller& RegistrarInstaller() = 0;
};

}  // namespace Kavu::Brask::Core::DI::Registrars
