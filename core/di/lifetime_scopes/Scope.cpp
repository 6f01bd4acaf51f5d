/*
 * Implements a scope that fills its container through installers and reports failures with the
 * scope's origin attached. Configure wraps the builder and the scope's transform into parameters
 * and passes a registrar over them to RegisterInstallers, which registers nothing unless a derived
 * scope overrides it.
 */
#include "core/di/lifetime_scopes/Scope.h"

#include <string>

#include "core/di/installers/KavuInstallerParameters.h"
#include "core/di/registrars/KavuInstallerRegistrar.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Core::DI::LifetimeScopes {

void Scope::OnWake() {
    try {
        ContainerScope::OnWake();
    } catch (const std::exception& exception) {
        throw Utils::Logs::KavuException("Invalid component registration")
            .SetData("Origin", SceneObject().Name())
            .SetData("InnerException", exception.what());
    }
}

void Scope::Configure(Platform::DI::ContainerBuilder& builder) {
    _transform = Transform().SharedFromThis();
    // A local is enough, because each installer is created, run and destroyed before
    // RegisterInstallers returns.
    const Installers::KavuInstallerParameters parameters(builder, Transform());
    Registrars::KavuInstallerRegistrar registrar(parameters);
    RegisterInstallers(registrar);
}

void Scope::RegisterInstallers(Registrars::IKavuInstallerRegistrar& registrar) {
    static_cast<void>(registrar);
}

// Suffixes add up: "Arena" given "_1" and then "_2" becomes "Arena_1_2".
void Scope::SetSceneObjectNameSuffix(std::string_view suffix) {
    auto& object = SceneObject();
    object.SetName(object.Name() + std::string(suffix));
}

// Returns the error for the Resolve template to throw. With no container the origin reads "Origin
// is null", so building the report does not fail on that.
Utils::Logs::KavuException Scope::CannotResolve(const std::string& typeName, const std::exception& exception) const {
    Utils::Logs::KavuException error("Cannot resolve type");
    error.SetData("Type", typeName)
        .SetData("Origin", ObjectResolverExtensions::GetOriginDisplayName(Container().get()))
        .SetData("InnerException", exception.what());
    return error;
}

}  // namespace Kavu::Brask::Core::DI::LifetimeScopes
