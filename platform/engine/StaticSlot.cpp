#include "platform/engine/StaticSlot.h"

#include <map>

namespace Kavu::Platform::Engine {
namespace {

struct Registry {
    std::uint64_t lastId = 0;
    std::map<std::uint64_t, std::function<void()>> resets;
};

// Made on first use, so it outlives every slot registered after it, whatever the order of static initialisation.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::uint64_t StaticSlots::Register(std::function<void()> reset) {
    auto& registry = TheRegistry();
    const auto id = ++registry.lastId;
    registry.resets.emplace(id, std::move(reset));
    return id;
}

void StaticSlots::Unregister(std::uint64_t id) {
    TheRegistry().resets.erase(id);
}

void StaticSlots::ResetAll() {
    for (auto& [id, reset] : TheRegistry().resets) {
        reset();
    }
}

}  // namespace Kavu::Platform::Engine
