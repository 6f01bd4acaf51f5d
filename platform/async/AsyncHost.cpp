/*
 * Gives the async layer its registered host, and throws when none is registered instead of
 * dereferencing null.
 */
#include "platform/async/AsyncHost.h"

#include "platform/engine/Errors.h"

namespace Kavu::Platform::Async {

AsyncHost& AsyncHost::Current() {
    if (registered == nullptr) {
        throw Engine::InvalidOperationError("No headless engine exists");
    }
    return *registered;
}

}  // namespace Kavu::Platform::Async
