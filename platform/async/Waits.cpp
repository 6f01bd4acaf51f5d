#include "platform/async/Waits.h"

#include <algorithm>

#include "platform/async/AsyncQueue.h"
#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Async {

Task<> Delay(std::int64_t ms, CancellationToken token) {
    auto& engine = Engine::HeadlessEngine::Current();
    auto state = std::make_shared<Detail::State<void>>();
    // A negative delay waits like Delay(0): the next frame.
    const auto dueUs = engine.NowUs() + std::max<std::int64_t>(ms, 0) * 1000;
    engine.AsyncQueue().AddDelay(state, dueUs, engine.Frame() + 1, token);
    return Task<>(std::move(state));
}

Task<> NextFrame(CancellationToken token) {
    return Delay(0, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    auto& engine = Engine::HeadlessEngine::Current();
    auto state = std::make_shared<Detail::State<void>>();
    engine.AsyncQueue().AddPredicate(state, std::move(predicate), engine.Frame() + 1, token);
    return Task<>(std::move(state));
}

}  // namespace Kavu::Platform::Async
