/*
 * Shows a floating text with a sound and keeps the returned task pending for the text's lifetime.
 * OnWake must run first, as it finds the audio source and the transform that a popup needs. Each
 * public method starts its clip and hands its text to ShowTextAsync, which spawns it and waits.
 * OnDestroy cancels such waits and drops both references.
 */
#include "gameplay/scene/PopupController.h"

#include <fmt/format.h>

#include <utility>

#include "app/texts/TextKey.h"
#include "app/texts/TextProvider.h"
#include "core/utils/logs/KavuException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay {

PopupController::PopupController() : _textProvider(Application::Texts::TextProvider::Instance()) {}

void PopupController::OnWake() {
    _audioSource = SceneObject().FindComponent<Application::Audio::KavuAudioSourceController>();
    if (!_audioSource) {
        throw Core::Utils::Logs::KavuException("Audio source controller not found").SetData("Origin", *this);
    }
    _transform = Transform().SharedFromThis();
}

void PopupController::OnDestroy() {
    _destroyed.Cancel();
    _audioSource.reset();
    _transform.reset();
}

// The pointer is empty before OnWake and after OnDestroy; this turns such a use into an error that
// names the scene object.
Application::Audio::KavuAudioSourceController& PopupController::AudioSource() const {
    if (!_audioSource) {
        throw Platform::Engine::MissingReferenceError("The audio source of " + SceneObject().Name() + " is gone");
    }
    return *_audioSource;
}

Platform::Async::Task<> PopupController::ShowScoreDeltaAsync(std::int32_t scoreDelta) {
    // This method is not a coroutine, so a missing audio source throws from the call itself, not
    // through the task.
    AudioSource().StopAndPlay(_scoreSound, false);
    return ShowTextAsync(fmt::format("+{0}", scoreDelta));
}

Platform::Async::Task<> PopupController::ShowKeyFoundAsync() {
    AudioSource().StopAndPlay(_keySound, false);
    return ShowTextAsync(_textProvider->GetText(Application::Texts::TextKey::KeyFound));
}

// Takes the text by value, so the coroutine owns it and does not depend on the caller's temporary.
Platform::Async::Task<> PopupController::ShowTextAsync(std::string text) {
    if (!_damageNumber || !_transform) {
        throw Platform::Engine::MissingReferenceError("The floating number of " + SceneObject().Name() + " is not set");
    }
    const auto lifetime = _damageNumber->lifetime;
    Platform::UI::FloatingNumbers::Spawn(*_damageNumber, _transform->SceneObject().SharedFromThis(), {0.0f, 0.0f, 0.0f},
                                         std::move(text));
    // A lifetime of 1.5 waits 1500 milliseconds; the cast drops any fraction of a millisecond.
    co_await Platform::Async::Delay(static_cast<std::int64_t>(lifetime * 1000.0f), _destroyed.Token());
}

}  // namespace Kavu::Brask::Gameplay
