#pragma once

#include <memory>
#include <string_view>

#include "core/di/lifetime_scopes/IScope.h"
#include "core/di/lifetime_scopes/ObjectResolverExtensions.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "core/utils/logs/KavuException.h"
#include "platform/di/ContainerError.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/List.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Transform.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::DI::LifetimeScopes {

// The base of the system's scopes: configuring its container means creating, in the order RegisterInstallers
// lists them, the installers of the scope, each registering completely. A derived scope that overrides the wake
// still runs this one.
class Scope : public Platform::DI::ContainerScope, public virtual IScope {
public:
    using Interfaces = Platform::DI::List<IScope>;

    // Any error of the build becomes "Invalid component registration" naming the scope's object.
    void OnWake() override;

    void Configure(Platform::DI::ContainerBuilder& builder) override;

    void SetSceneObjectNameSuffix(std::string_view suffix) override;

    // The object registered for T here or in an ancestor; "Cannot resolve type" otherwise.
    template <class T>
    std::shared_ptr<T> Resolve() {
        try {
            return ContainerScope::Resolve<T>();
        } catch (const Platform::DI::ContainerError& exception) {
            throw CannotResolve(Platform::Text::TypeName<T>(), exception);
        } catch (const Platform::Engine::MissingReferenceError& exception) {
            throw CannotResolve(Platform::Text::TypeName<T>(), exception);
        }
    }

protected:
    // A scope class that derives from another calls the base's first, then lists its own installers.
    virtual void RegisterInstallers(Registrars::IKavuInstallerRegistrar& registrar);

private:
    Utils::Logs::KavuException CannotResolve(const std::string& typeName, const std::exception& exception) const;

    std::weak_ptr<Platform::Engine::Transform> _transform;
};

}  // namespace Kavu::Brask::Core::DI::LifetimeScopes
