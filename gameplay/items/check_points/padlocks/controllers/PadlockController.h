#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/audio/KavuAudioSourceController.h"
#include "core/di/KavuComponent.h"
#include "platform/animation/Animator.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Controllers {

// One padlock of a check point: locked until a key opens it, then it dissolves and hides for good.
class PadlockController : public Core::DI::Components::KavuComponent {
public:
    // The dissolve shader's cut-out float on the materials of the padlock's parts.
    static constexpr std::string_view CutOutProperty = "_CutOut";
    static constexpr std::int64_t TurnKeyDelayMs = 100;
    static constexpr std::int64_t DissolveSoundDelayMs = 500;
    static constexpr std::int64_t DissolveDelayMs = 3500;
    static constexpr std::int64_t HideDelayMs = 4000;
    static constexpr std::int64_t DissolveStepMs = 8;
    static constexpr int DissolveSteps = 100;

    // Set by content.
    std::shared_ptr<const Platform::Audio::AudioClip> _insertKeySound;
    std::shared_ptr<const Platform::Audio::AudioClip> _turnKeySound;
    std::shared_ptr<const Platform::Audio::AudioClip> _unlockSound;
    std::shared_ptr<const Platform::Audio::AudioClip> _dissolveSound;
    std::shared_ptr<Platform::Engine::SceneObject> _key;
    std::vector<std::shared_ptr<Platform::Engine::Renderer>> _padlockPartRenderers;

    void Show(bool value);
    // The key turns, the padlock dissolves and hides 7500 ms plus its dissolve later. The sounds run beside it: a
    // refused sound ends only them, as an unobserved error, never the unlock.
    Platform::Async::Task<> UnlockAsync();
    Platform::Async::Task<> DissolveAsync();

    // Throws KavuException "Animator not found" or "Audio source controller not found" (data "Origin").
    void OnWake() override;
    // Ends the waits of an unlock still running: its objects are gone.
    void OnDestroy() override;

private:
    Platform::Async::Task<> PlaySoundsAsync();

    std::shared_ptr<Platform::Animation::Animator> _animator;
    std::shared_ptr<Application::Audio::KavuAudioSourceController> _audioSource;
    Platform::Async::CancellationSource _destroyed;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Controllers
