#pragma once

#include "platform/engine/Errors.h"

namespace Kavu::Platform::DI {

// The container's own error: a missing registration, a cycle, a disposed container, or an exception thrown while
// the container built an object (then the message names the type and the cause's type and text).
class ContainerError : public Engine::InvalidOperationError {
public:
    using Engine::InvalidOperationError::InvalidOperationError;
};

}  // namespace Kavu::Platform::DI
