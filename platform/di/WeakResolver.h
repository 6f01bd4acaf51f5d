#pragma once

#include <memory>

#include "platform/di/IResolver.h"

namespace Kavu::Platform::DI {

// Readers and factory functions outlive their container's scope; they hold the container weakly so that using
// them afterwards is a clear ContainerError "container disposed", never a touch of freed memory and never a cycle.
std::weak_ptr<IResolver> WeakResolver(IResolver& resolver);

// The container, or ContainerError "container disposed" once it is gone or disposed.
std::shared_ptr<IResolver> LockResolver(const std::weak_ptr<IResolver>& resolver);

}  // namespace Kavu::Platform::DI
