#pragma once

#include <memory>
#include <vector>

#include "core/di/enumerable/IEnumerableLazyResolver.h"
#include "core/utils/logs/KavuException.h"
#include "platform/di/IResolver.h"
#include "platform/di/List.h"
#include "platform/di/WeakResolver.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::DI::Enumerable {

// Fetches every registration of T from the container that built it, at the time of each call.
template <class T>
class EnumerableLazyResolver : public virtual IEnumerableLazyResolver<T>, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IEnumerableLazyResolver<T>>;
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::DI::IResolver>>;

    explicit EnumerableLazyResolver(std::shared_ptr<Platform::DI::IResolver> objectResolver)
        : _objectResolver(Platform::DI::WeakResolver(*objectResolver)) {}

    std::vector<std::shared_ptr<T>> Resolve() override {
        try {
            return Platform::DI::LockResolver(_objectResolver)->template ResolveAll<T>();
        } catch (const Platform::Engine::InvalidOperationError& exception) {
            throw Utils::Logs::KavuException("Cannot resolve enumerable")
                .SetData("type", Platform::Text::FullTypeName<T>())
                .SetData("innerException", exception.what());
        }
    }

private:
    // Weak: the resolver is one of the container's own singletons.
    std::weak_ptr<Platform::DI::IResolver> _objectResolver;
};

}  // namespace Kavu::Brask::Core::DI::Enumerable
