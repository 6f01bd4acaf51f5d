/*
 * Binds the provider-function view for one TBase to a concrete installer. It stores only a pointer
 * taken from a reference, so the installer is not owned and must outlive the registrar.
 */
#pragma once

#include "core/di/installers/IKavuInstaller.h"
#include "core/di/registrars/IKavuInstanceProviderFuncRegistrar.h"

namespace Kavu::Brask::Core::DI::Registrars {

template <class TBase>
class KavuInstanceProviderFuncRegistrar : public virtual IKavuInstanceProviderFuncRegistrar<TBase> {
public:
    explicit KavuInstanceProviderFuncRegistrar(Installers::IKavuInstaller& installer) : _installer(&installer) {}

protected:
    Installers::IKavuInstaller& RegistrarInstaller() override { return *_installer; }

private:
    Installers::IKavuInstaller* _installer;
};

}  // namespace Kavu::Brask::Core::DI::Registrars
