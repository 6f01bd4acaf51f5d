/*
 * Turns a key into an object in three steps: look the key up in the subclass's table, resolve the
 * listed implementation through the scope's resolver, and cast the result to T. Create() and
 * TryCreate() share these steps but treat a key without an entry differently: the first throws,
 * the second returns false. The resolver is held weakly between calls and locked for the length of
 * each one.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/di/lifetime_scopes/ObjectResolverExtensions.h"
#include "core/factories/by_key/IByKeyFactory.h"
#include "core/utils/logs/KavuException.h"
#include "core/utils/types/CheckedCast.h"
#include "platform/di/ContainerError.h"
#include "platform/di/IResolver.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"
#include "platform/di/WeakResolver.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::Factories::ByKey {

// The base of every by-key factory: a subclass names, in ImplementationsByKey(), the implementation type of each
// key it serves; the implementations are ordinary registrations of the factory's scope, so their lifetime decides
// whether two calls give one object.
template <class TKey, class T>
class ByKeyFactory : public virtual IByKeyFactory<TKey, T>, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IByKeyFactory<TKey, T>>;
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::DI::IResolver>>;

    // The pointer is dereferenced at once, so it must not be null.
    explicit ByKeyFactory(std::shared_ptr<Platform::DI::IResolver> objectResolver)
        : _objectResolver(Platform::DI::WeakResolver(*objectResolver)) {}

    std::shared_ptr<T> Create(TKey key) override {
        // The table is returned by value, so it needs a local: `found` points into it and is still
        // read in the error report below.
        const auto implementations = ImplementationsByKey();
        // Locked before the lookup because the report of a missing key also names the resolver's
        // origin.
        const auto resolver = Platform::DI::LockResolver(_objectResolver);
        const auto found = implementations.find(key);
        if (found == implementations.end()) {
            throw Utils::Logs::KavuException("No implementation for key")
                .SetData("Origin", DI::LifetimeScopes::ObjectResolverExtensions::GetOriginDisplayName(resolver.get()))
                .SetData("type", Platform::Text::TypeName<T>())
                .SetData("key", fmt::format("{}.{}", Platform::Text::TypeName<TKey>(), Platform::Text::EnumName(key)));
        }
        // Declared outside the try so that Convert() runs after it: a failed cast leaves Create()
        // as the cast's own error, not as a resolution failure.
        std::shared_ptr<Platform::Engine::Managed> made;
        try {
            made = found->second.Resolve(*resolver);
        } catch (const Platform::DI::ContainerError& exception) {
            // Only a ContainerError is rewrapped; an exception of another type passes through
            // unchanged.
            throw Utils::Logs::KavuException("Cannot resolve implementation for key")
                .SetData("Origin", DI::LifetimeScopes::ObjectResolverExtensions::GetOriginDisplayName(resolver.get()))
                .SetData("key", Platform::Text::EnumName(key))
                .SetData("implementation", found->second.FullName())
                .SetData("InnerException", exception.what());
        }
        return Convert(made);
    }

    bool TryCreate(TKey key, std::shared_ptr<T>& implementation) override {
        // Cleared first, so the caller never keeps a stale object when the call returns false or
        // throws.
        implementation.reset();
        const auto implementations = ImplementationsByKey();
        const auto found = implementations.find(key);
        // False means only that the table lacks the key; a listed implementation that fails to
        // resolve still throws.
        if (found == implementations.end()) {
            return false;
        }
        std::shared_ptr<Platform::DI::IResolver> resolver;
        try {
            resolver = Platform::DI::LockResolver(_objectResolver);
            // Unlike in Create(), the cast sits inside the try and the handler takes any
            // std::exception, so a wrong type is reported in the same form as a failed resolution.
            // The output is assigned only once the cast has succeeded.
            implementation = Convert(found->second.Resolve(*resolver));
        } catch (const std::exception& exception) {
            throw Utils::Logs::KavuException("Cannot resolve implementation for key")
                .SetData("Origin", DI::LifetimeScopes::ObjectResolverExtensions::GetOriginDisplayName(resolver.get()))
                .SetData("key", Platform::Text::EnumName(key))
                .SetData("scenarioType", found->second.FullName())
                .SetData("InnerException", exception.what());
        }
        return true;
    }

    // A fresh table on every read; several keys may name one implementation.
    virtual std::map<TKey, Platform::DI::Impl> ImplementationsByKey() const = 0;

private:
    // CheckedCast throws on an empty pointer as well as on a wrong type, so a successful Create()
    // or TryCreate() never hands out an empty pointer.
    static std::shared_ptr<T> Convert(const std::shared_ptr<Platform::Engine::Managed>& made) {
        return Utils::Types::CheckedCast<T>(made);
    }

    // Weak: the factory is one of the container's own singletons.
    std::weak_ptr<Platform::DI::IResolver> _objectResolver;
};

}  // namespace Kavu::Brask::Core::Factories::ByKey
