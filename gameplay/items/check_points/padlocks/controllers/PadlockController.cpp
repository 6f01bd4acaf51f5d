/*
 * Plays the opening of one padlock: the key appears, the animator starts, the sounds run, and the
 * padlock dissolves and is hidden. OnWake fetches the components and leaves the animator off and
 * the key hidden, which is the state UnlockAsync starts from. Picture and sound run as two
 * separate sequences, matched only by their delays.
 */
#include "gameplay/items/check_points/padlocks/controllers/PadlockController.h"

#include "core/utils/SceneObjectExtensions.h"
#include "core/utils/logs/KavuException.h"
#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Controllers {

using Core::Utils::SceneObjectExtensions;
using Core::Utils::Logs::KavuException;
using Platform::Async::Delay;

void PadlockController::OnWake() {
    _animator = SceneObject().FindComponent<Platform::Animation::Animator>();
    if (!_animator) {
        throw KavuException("Animator not found").SetData("Origin", SceneObject().Name());
    }
    _animator->SetEnabled(false);
    _audioSource = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
    if (!_audioSource) {
        throw KavuException("Audio source controller not found").SetData("Origin", SceneObject().Name());
    }
    SceneObjectExtensions::SetActiveSafe(_key, false);
}

void PadlockController::OnDestroy() {
    // Every Delay in the unlock, sound and dissolve steps takes this token, so one Cancel reaches
    // them all.
    _destroyed.Cancel();
    _animator.reset();
    _audioSource.reset();
}

void PadlockController::Show(bool value) {
    SceneObject().SetActive(value);
}

Platform::Async::Task<> PadlockController::UnlockAsync() {
    SceneObjectExtensions::SetActiveSafe(_key, true);
    _animator->SetEnabled(true);
    // Not awaited, so the sounds play alongside the dissolve; awaiting here would hold the
    // dissolve back until the last sound had ended.
    PlaySoundsAsync().Forget();
    co_await Delay(DissolveDelayMs, _destroyed.Token());
    co_await DissolveAsync();
    co_await Delay(HideDelayMs, _destroyed.Token());
    Show(false);
}

Platform::Async::Task<> PadlockController::PlaySoundsAsync() {
    co_await _audioSource->PlayAsync(_insertKeySound, false);
    co_await Delay(TurnKeyDelayMs, _destroyed.Token());
    co_await _audioSource->PlayAsync(_turnKeySound, false);
    co_await _audioSource->PlayAsync(_unlockSound, false);
    co_await Delay(DissolveSoundDelayMs, _destroyed.Token());
    co_await _audioSource->PlayAsync(_dissolveSound, false);
}

Platform::Async::Task<> PadlockController::DissolveAsync() {
    for (int i = 0; i < DissolveSteps; ++i) {
        // The divisor is 100 and not DissolveSteps, so step 25 gives 0.25 and the last value is
        // (DissolveSteps - 1) / 100. Changing DissolveSteps therefore alters how far the dissolve
        // goes as well as how long it takes.
        const float cutOut = static_cast<float>(i) / 100.0f;
        for (const auto& renderer : _padlockPartRenderers) {
            renderer->SetFloat(CutOutProperty, cutOut);
        }
        co_await Delay(DissolveStepMs, _destroyed.Token());
    }
}

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Padlocks::Controllers
