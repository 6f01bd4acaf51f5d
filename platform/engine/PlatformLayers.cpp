#include "platform/engine/PlatformLayers.h"

#include <atomic>

#include "platform/engine/Errors.h"

namespace Kavu::Platform::Engine {

namespace Detail {

std::size_t NextLayerSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace Detail

void PlatformLayers::Keep(std::size_t slot, std::shared_ptr<void> layer, PlatformLayer* runner, FramePhase phase) {
    if (_bySlot.size() <= slot) {
        _bySlot.resize(slot + 1, nullptr);
    }
    if (_bySlot[slot] != nullptr) {
        throw InvalidOperationError("A platform layer is installed twice");
    }
    _bySlot[slot] = layer.get();
    _rows.push_back(Row{slot, std::move(layer), runner, phase});
}

void PlatformLayers::Run(FramePhase phase) {
    for (const auto& row : _rows) {
        if (row.runner != nullptr && row.phase == phase) {
            row.runner->RunPhase();
        }
    }
}

void PlatformLayers::Clear() {
    // Each goes unreachable before it is destroyed, so a layer's teardown finds only the layers still standing.
    while (!_rows.empty()) {
        _bySlot[_rows.back().slot] = nullptr;
        _rows.pop_back();
    }
}

}  // namespace Kavu::Platform::Engine
