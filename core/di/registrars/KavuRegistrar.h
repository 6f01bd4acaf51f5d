/*
 * Gives the registration views a common implementation by supplying the installer they forward to.
 * A phase that receives the object as one view type sees only that view's calls, although all of
 * them end at the same installer. The registrar keeps no registrations itself.
 */
#pragma once

#include "core/di/installers/IKavuInstaller.h"
#include "core/di/registrars/IKavuControllerRegistrar.h"
#include "core/di/registrars/IKavuFactoryRegistrar.h"
#include "core/di/registrars/IKavuInstanceProviderRegistrar.h"
#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "core/di/registrars/IKavuTransientAsSelfRegistrar.h"
#include "core/di/registrars/IKavuTransientRegistrar.h"

namespace Kavu::Brask::Core::DI::Registrars {

// All seven views over one installer: each registers through the installer's primitive of the same name.
class KavuRegistrar : public virtual IKavuControllerRegistrar,
                      public virtual IKavuSingletonRegistrar,
                      public virtual IKavuSingletonAsSelfRegistrar,
                      public virtual IKavuInstanceProviderRegistrar,
                      public virtual IKavuTransientRegistrar,
                      public virtual IKavuTransientAsSelfRegistrar,
                      public virtual IKavuFactoryRegistrar {
public:
    explicit KavuRegistrar(Installers::IKavuInstaller& installer) : _installer(&installer) {}

protected:
    // This single override satisfies the hook of every base that declares it with this signature,
    // so a renamed or changed hook in one view leaves the class abstract.
    Installers::IKavuInstaller& RegistrarInstaller() override { return *_installer; }

private:
    // Not owned: the installer must outlive the registrar and whatever views are taken of it.
    Installers::IKavuInstaller* _installer;
};

}  // namespace Kavu::Brask::Core::DI::Registrars
