#pragma once

#include <cstdint>
#include <memory>

#include "app/audio/KavuAudioSourceController.h"
#include "core/di/KavuComponent.h"
#include "platform/async/Cancellation.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/List.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/scenes/Template.h"
#include "scenes/safe_spaces/vending_machines/IVendingMachineController.h"

namespace Kavu::Brask::SafeSpaces::VendingMachines {

// Drops the cans of the shop's purchases. Its waits take the hub scope's token: a drop or a can's removal still
// pending when the hub is unloaded stops there.
class VendingMachineController : public Core::DI::Components::KavuComponent, public virtual IVendingMachineController {
public:
    using Interfaces = Platform::DI::List<IVendingMachineController>;
    using Inject = Platform::DI::Args<Platform::Async::CancellationToken>;

    static constexpr std::int64_t CanAppearsDelayMs = 500;
    static constexpr std::int64_t CanLifetimeMs = 3000;
    static constexpr std::int64_t CompleteDelayMs = 1000;
    // Where a can appears: beside the spawner, 0.1 along the world's left.
    static constexpr Platform::Engine::Vector3 SpawnOffset{-0.1f, 0.0f, 0.0f};
    // The raw rotation (90, 45, 0, 0) scaled to unit length, so that the engine gets a rotation at all: the
    // same axis, turned half a revolution.
    static Platform::Engine::Quaternion CanRotation();

    // Set by content.
    std::shared_ptr<Platform::Engine::SceneObject> _canSpawner;
    std::shared_ptr<const Platform::Scenes::Template> _redCan;
    std::shared_ptr<const Platform::Scenes::Template> _blueCan;
    std::shared_ptr<const Platform::Scenes::Template> _greenCan;
    std::shared_ptr<const Platform::Audio::AudioClip> _canSound;

    void Construct(Platform::Async::CancellationToken token) { _token = std::move(token); }

    // A colour outside the vocabulary throws the argument's out-of-range error before anything happens.
    Platform::Async::Task<> DropCanAsync(CanColor canColor) override;

    void OnWake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const Platform::Scenes::Template> CanTemplate(CanColor canColor) const;
    Platform::Async::Task<> DropAsync(std::shared_ptr<const Platform::Scenes::Template> can);
    static Platform::Async::Task<> DestroyAfterAsync(std::weak_ptr<Platform::Engine::SceneObject> can,
                                                     Platform::Async::CancellationToken token);

    std::shared_ptr<Application::Audio::KavuAudioSourceController> _audioSource;
    Platform::Async::CancellationToken _token;
};

}  // namespace Kavu::Brask::SafeSpaces::VendingMachines
