#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/di/KavuComponent.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/engine/ParticleSystem.h"

namespace Kavu::Brask::Application {

// One teleport effect: the teleport itself, then, as the character appears or vanishes, a follow-up effect.
class TeleportController : public Core::DI::Components::KavuComponent {
public:
    static constexpr std::int64_t TeleportMs = 1000;
    static constexpr std::int64_t AfterTeleportMs = 500;

    // Set by content.
    std::shared_ptr<Platform::Engine::ParticleSystem> _teleportEffect;
    std::shared_ptr<Platform::Engine::ParticleSystem> _afterTeleportEffect;

    // Its waits end cancelled, running nothing more, once `token` is cancelled.
    Platform::Async::Task<> ShowTeleportAsync(std::function<void()> teleportAction,
                                              Platform::Async::CancellationToken token);

    void OnDestroy() override;
};

}  // namespace Kavu::Brask::Application
