/*
 * Keeps what an installer needs from its parameters and drives the registration phases, passing
 * the same registrar, bound to this installer, to each one. The phases defined here register
 * nothing, so a derived installer overrides just those it needs and the rest stay harmless no-ops.
 */
#include "core/di/installers/KavuInstaller.h"

namespace Kavu::Brask::Core::DI::Installers {

// The addresses kept are those of the builder and the transform, not of the parameters, so the
// parameters object may go once construction ends, while the other two must outlive the installer.
KavuInstaller::KavuInstaller(const KavuInstallerParameters& parameters)
    : _builder(&parameters.Builder()), _registrar(*this), _transform(&parameters.Transform()) {}

void KavuInstaller::Register() {
    RegisterControllers(_registrar);
    RegisterSingletons(_registrar);
    RegisterSingletonsAsSelf(_registrar);
    RegisterInstanceProviders(_registrar);
    RegisterTransients(_registrar);
    RegisterTransientsAsSelf(_registrar);
}

void KavuInstaller::RegisterControllers(Registrars::IKavuControllerRegistrar& registrar) {
    static_cast<void>(registrar);
}

void KavuInstaller::RegisterSingletons(Registrars::IKavuSingletonRegistrar& registrar) {
    static_cast<void>(registrar);
}

void KavuInstaller::RegisterSingletonsAsSelf(Registrars::IKavuSingletonAsSelfRegistrar& registrar) {
    static_cast<void>(registrar);
}

void KavuInstaller::RegisterInstanceProviders(Registrars::IKavuInstanceProviderRegistrar& registrar) {
    static_cast<void>(registrar);
}

void KavuInstaller::RegisterTransients(Registrars::IKavuTransientRegistrar& registrar) {
    static_cast<void>(registrar);
}

void KavuInstaller::RegisterTransientsAsSelf(Registrars::IKavuTransientAsSelfRegistrar& registrar) {
    static_cast<void>(registrar);
}

}  // namespace Kavu::Brask::Core::DI::Installers
