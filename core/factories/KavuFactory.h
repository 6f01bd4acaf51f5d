#pragma once

#include <memory>

#include "core/di/lifetime_scopes/ObjectResolverExtensions.h"
#include "core/factories/IKavuFactory.h"
#include "core/utils/logs/KavuException.h"
#include "platform/di/ContainerError.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/IResolver.h"
#include "platform/di/List.h"
#include "platform/di/ParentOverride.h"
#include "platform/di/WeakResolver.h"
#include "platform/engine/Managed.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::Factories {

// Creates a T on demand while making the factory's scope the parent of every scope that comes into being during
// the call (a T registered as a template component is such a new scope).
template <class T>
class KavuFactory : public virtual IKavuFactory<T>, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IKavuFactory<T>>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Platform::DI::IResolver>, std::shared_ptr<Platform::DI::ContainerScope>>;

    KavuFactory(std::shared_ptr<Platform::DI::IResolver> objectResolver,
                std::shared_ptr<Platform::DI::ContainerScope> lifetimeScope)
        : _objectResolver(Platform::DI::WeakResolver(*objectResolver)), _lifetimeScope(lifetimeScope) {}

    std::shared_ptr<T> Create() override {
        const auto resolver = Platform::DI::LockResolver(_objectResolver);
        const auto scope = _lifetimeScope.lock();
        if (!scope) {
            throw Platform::DI::ContainerError("container disposed");
        }
        try {
            const Platform::DI::ParentOverride parentOverride(scope);
            return resolver->template Resolve<T>();
        } catch (const Platform::DI::ContainerError& exception) {
            throw Utils::Logs::KavuException("Cannot resolve type")
                .SetData("Origin", DI::LifetimeScopes::ObjectResolverExtensions::GetOriginDisplayName(resolver.get()))
                .SetData("Type", Platform::Text::TypeName<T>())
                .SetData("InnerException", exception.what());
        }
    }

private:
    // Both weak: the factory is one of its container's singletons, and the scope is a component the engine owns.
    std::weak_ptr<Platform::DI::IResolver> _objectResolver;
    std::weak_ptr<Platform::DI::ContainerScope> _lifetimeScope;
};

}  // namespace Kavu::Brask::Core::Factories
