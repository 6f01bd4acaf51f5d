#pragma once

#include "core/di/installers/IKavuInstaller.h"
#include "core/di/installers/KavuInstallerParameters.h"
#include "core/di/registrars/KavuRegistrar.h"

namespace Kavu::Brask::Core::DI::Installers {

// The base of every installer. Register() runs the six phases in a fixed order, whatever order a derived class
// declares its overrides in; each phase gets the installer's one registrar as its narrow view. Every installer
// class has exactly this constructor shape, because installers are created from the parameters alone.
class KavuInstaller : public virtual IKavuInstaller {
public:
    explicit KavuInstaller(const KavuInstallerParameters& parameters);
    KavuInstaller(const KavuInstaller&) = delete;
    KavuInstaller& operator=(const KavuInstaller&) = delete;

    void Register() override;

protected:
    virtual void RegisterControllers(Registrars::IKavuControllerRegistrar& registrar);
    virtual void RegisterSingletons(Registrars::IKavuSingletonRegistrar& registrar);
    virtual void RegisterSingletonsAsSelf(Registrars::IKavuSingletonAsSelfRegistrar& registrar);
    virtual void RegisterInstanceProviders(Registrars::IKavuInstanceProviderRegistrar& registrar);
    virtual void RegisterTransients(Registrars::IKavuTransientRegistrar& registrar);
    virtual void RegisterTransientsAsSelf(Registrars::IKavuTransientAsSelfRegistrar& registrar);

    Platform::DI::ContainerBuilder& InstallerBuilder() override { return *_builder; }
    Platform::Engine::Transform& InstallerTransform() override { return *_transform; }

private:
    Platform::DI::ContainerBuilder* _builder;
    Registrars::KavuRegistrar _registrar;
    Platform::Engine::Transform* _transform;
};

}  // namespace Kavu::Brask::Core::DI::Installers
