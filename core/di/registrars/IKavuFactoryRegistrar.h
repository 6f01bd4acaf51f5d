/*
 * Forwards the registration of a template factory, together with the function that finds a
 * template by its key, to the installer behind it.
 */
#pragma once

#include "core/di/installers/IKavuInstaller.h"

namespace Kavu::Brask::Core::DI::Registrars {

// Registers template factories; handed to no phase.
struct IKavuFactoryRegistrar {
    virtual ~IKavuFactoryRegistrar() = default;

    template <class TKey, class T>
    IKavuFactoryRegistrar& RegisterTemplateFactory(
        std::function<std::shared_ptr<const Platform::Scenes::Template>(TKey)> findByKeyFunc) {
        // The function was taken by value, so moving it on spares a copy of whatever it captured.
        RegistrarInstaller().RegisterTemplateFactory<TKey, T>(std::move(findByKeyFunc));
        return *this;
    }

protected:
    virtual Installers::IKavuInstaller& RegistrarInstaller() = 0;
};

}  // namespace Kavu::Brask::Core::DI::Registrars
