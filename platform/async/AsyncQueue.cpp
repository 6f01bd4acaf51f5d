#include "platform/async/AsyncQueue.h"

namespace Kavu::Platform::Async {

AsyncQueue::AsyncQueue() = default;
AsyncQueue::~AsyncQueue() = default;

void AsyncQueue::RunUpdatePhase(std::int64_t, std::int64_t) {}

void AsyncQueue::Shutdown() {}

}  // namespace Kavu::Platform::Async
