#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Kavu::Platform::Engine {

// The phases of a frame that platform layers take part in, in the frame's order.
enum class FramePhase { Physics, Tweens, Animation, Late };

// A frame-level layer of the platform (tweens, audio playback, camera brains, and next the animator and physics):
// made once with the engine, run in its phase of every frame.
class PlatformLayer {
public:
    virtual ~PlatformLayer() = default;
    // The layer's work in its phase. Per-frame work goes over the engine's component index, never over the tree.
    virtual void RunPhase() = 0;
};

namespace Detail {
std::size_t NextLayerSlot();
template <class T>
std::size_t LayerSlot() {
    static const std::size_t slot = NextLayerSlot();
    return slot;
}
}  // namespace Detail

// The engine's layers and engine-lifetime services, installed once, in the fixed order of InstallPlatformLayers,
// when the engine is made; each phase runs its layers in that order. Lookups never create: the order of a phase
// cannot depend on which layer content touched first.
class PlatformLayers {
public:
    PlatformLayers() = default;
    ~PlatformLayers() { Clear(); }
    PlatformLayers(const PlatformLayers&) = delete;
    PlatformLayers& operator=(const PlatformLayers&) = delete;

    // A layer, run in `phase` after the layers installed before it there.
    template <class T>
    void Install(FramePhase phase) {
        auto layer = std::make_shared<T>();
        PlatformLayer& runner = *layer;
        Keep(Detail::LayerSlot<T>(), layer, &runner, phase);
    }

    // A service that lives as long as the engine and takes part in no phase (a registry, a fault switch).
    template <class T>
    void Install() {
        auto service = std::make_shared<T>();
        Keep(Detail::LayerSlot<T>(), service, nullptr, FramePhase::Physics);
    }

    // Empty when T is not installed.
    template <class T>
    T* Find() const {
        const std::size_t slot = Detail::LayerSlot<T>();
        return slot < _bySlot.size() ? static_cast<T*>(_bySlot[slot]) : nullptr;
    }

    void Run(FramePhase phase);

    // In reverse order of installation.
    void Clear();

private:
    struct Row {
        std::size_t slot;
        std::shared_ptr<void> layer;
        PlatformLayer* runner;
        FramePhase phase;
    };

    void Keep(std::size_t slot, std::shared_ptr<void> layer, PlatformLayer* runner, FramePhase phase);

    std::vector<Row> _rows;
    std::vector<void*> _bySlot;
};

// The fixed list (PlatformLayerList.cpp): every platform layer and engine-lifetime service, in the order each
// phase runs them.
void InstallPlatformLayers(PlatformLayers& layers);

}  // namespace Kavu::Platform::Engine
