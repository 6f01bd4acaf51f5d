/*
 * Turns a resolver into a weak handle and a weak handle back into a usable shared pointer,
 * throwing ContainerError when either cannot be done.
 */
#include "platform/di/WeakResolver.h"

#include "platform/di/Container.h"
#include "platform/di/ContainerError.h"

namespace Kavu::Platform::DI {

std::weak_ptr<IResolver> WeakResolver(IResolver& resolver) {
    auto* managed = dynamic_cast<Engine::Managed*>(&resolver);
    if (managed == nullptr) {
        throw ContainerError("A reader needs a container that is shared (a Managed resolver)");
    }
    return std::dynamic_pointer_cast<IResolver>(managed->shared_from_this());
}

std::shared_ptr<IResolver> LockResolver(const std::weak_ptr<IResolver>& resolver) {
    auto locked = resolver.lock();
    if (!locked) {
        throw ContainerError("container disposed");
    }
    // A disposed container may still be held by someone, so a successful lock alone does not prove
    // that it can be used.
    if (const auto* container = dynamic_cast<const Container*>(locked.get())) {
        container->ThrowIfDisposed();
    }
    return locked;
}

}  // namespace Kavu::Platform::DI
