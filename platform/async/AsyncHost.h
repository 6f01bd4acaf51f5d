#pragma once

#include <cstdint>

namespace Kavu::Platform::Async {

class AsyncQueue;

// What the async layer needs from the engine that runs it: virtual time, the frame count, the queue of waits and
// the count of unobserved task errors. The engine registers itself while it exists, so tasks, waits and the
// queue reach it without depending on the engine's own header.
class AsyncHost {
public:
    AsyncHost(const AsyncHost&) = delete;
    AsyncHost& operator=(const AsyncHost&) = delete;

    // The host in use; throws InvalidOperationError when there is none.
    static AsyncHost& Current();
    static bool Exists() { return registered != nullptr; }
    // Registers `host` (null to unregister). One host at a time: the engine does this once it is the engine in
    // use, and undoes it after its queue has shut down.
    static void Register(AsyncHost* host) { registered = host; }

    virtual std::int64_t NowUs() const = 0;
    virtual std::int64_t Frame() const = 0;
    virtual Async::AsyncQueue& AsyncQueue() = 0;
    // Counts a fault of a forgotten or unobserved task; its error line is written by the async layer.
    virtual void CountUnobservedError() = 0;

protected:
    AsyncHost() = default;
    virtual ~AsyncHost() {
        if (registered == this) {
            registered = nullptr;
        }
    }

private:
    static inline AsyncHost* registered = nullptr;
};

}  // namespace Kavu::Platform::Async
