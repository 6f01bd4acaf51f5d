#pragma once

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Application {

// The start-up. The container starts it once the application scope is built; the settings reset and the
// fatal-error restart run it again.
struct IApplicationLauncher : public virtual Platform::DI::IAsyncStartEntry {
    using Bases = Platform::DI::List<Platform::DI::IAsyncStartEntry>;
};

}  // namespace Kavu::Brask::Application
