#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/audio/KavuAudioSourceController.h"
#include "core/di/KavuComponent.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/IElectricShockEffectController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Shock {

// The shock on a fence, the player or the scorpion boss: a looping crackle, smoke that stays once shown, and the
// sparks lit one at a time.
class ElectricShockEffectController : public Core::DI::Components::KavuComponent,
                                      public virtual IElectricShockEffectController {
public:
    using Interfaces = Platform::DI::List<IElectricShockEffectController>;

    static constexpr std::int32_t SparkLifetimeMilliseconds = 190;

    // Set by content. An empty spark list is a shock without sparks; no list at all is a broken template.
    std::shared_ptr<Platform::Engine::SceneObject> _smokeSceneObject;
    std::optional<std::vector<std::shared_ptr<Platform::Engine::SceneObject>>> _sparksSceneObjects;
    std::shared_ptr<const Platform::Audio::AudioClip> _shockSound;

    // Starts the crackle at the call, so a source that still plays (a shock already running) throws
    // "Audio source is already playing" before smoke or sparks are touched, and the running shock goes on.
    Platform::Async::Task<> ShowAsync() override;
    Platform::Engine::EventView<> Finished() override { return Platform::Engine::EventView(_finished); }

    // Throws KavuException "Smoke game object is not set" or "Sparks game objects are not set", the smoke first.
    void OnWake() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> ShowSparksAsync();

    std::shared_ptr<Application::Audio::KavuAudioSourceController> _audioSource;
    Platform::Engine::Event<> _finished;
    // Ends its waits with its object, so that an unloaded scene runs nothing more.
    Platform::Async::CancellationSource _destroyed;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Shock
