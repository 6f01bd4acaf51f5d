/*
 * Keeps its own copy of the installer parameters and lends it to the base interface by const
 * reference. That reference is valid only as long as the registrar itself lives.
 */
#pragma once

#include "core/di/installers/KavuInstallerParameters.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"

namespace Kavu::Brask::Core::DI::Registrars {

class KavuInstallerRegistrar : public virtual IKavuInstallerRegistrar {
public:
    explicit KavuInstallerRegistrar(Installers::KavuInstallerParameters parameters) : _parameters(parameters) {}

protected:
    const Installers::KavuInstallerParameters& InstallerParameters() const override { return _parameters; }

private:
    Installers::KavuInstallerParameters _parameters;
};

}  // namespace Kavu::Brask::Core::DI::Registrars
