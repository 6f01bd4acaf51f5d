/*
 * Shows collected keys by fading in one icon after another, and takes them away again in reverse
 * order. The count of shown keys links the two: it is the index of the next icon to show and, less
 * one, the place where losing starts. Waking must come first, as it finds the audio source and
 * hides the icons.
 */
#include "app/keys/KeysDisplayController.h"

#include "animation/utils/UIComponentExtensions.h"
#include "animation/utils/UiGroupExtensions.h"
#include "core/utils/logs/KavuException.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Kavu::Brask::Application::Keys {

using Core::Animations::Utils::UIComponentExtensions;
using Core::Animations::Utils::UiGroupExtensions;

namespace {

constexpr float FadeTime = 0.2f;

}  // namespace

void KeysDisplayController::OnWake() {
    _audioSource = SceneObject().FindComponent<Audio::KavuAudioSourceController>();
    if (!_audioSource) {
        throw Core::Utils::Logs::KavuException("Audio source controller not found")
            .SetData("Origin", SceneObject().Name());
    }
    for (const auto& icon : _keyIcons) {
        UiGroupExtensions::Hide(icon.get());
    }
}

void KeysDisplayController::OnDestroy() {
    _audioSource.reset();
    _keyIcons.clear();
}

// Turns use after OnDestroy, or before OnWake, into an exception instead of an access through an
// empty reference.
Audio::KavuAudioSourceController& KeysDisplayController::AudioSource() const {
    if (!_audioSource) {
        throw Platform::Engine::MissingReferenceError("The audio source of " + SceneObject().Name() + " is gone");
    }
    return *_audioSource;
}

void KeysDisplayController::ShowNewKey() {
    // Keys beyond the number of icons are ignored, without a sound.
    if (_shownKeys >= static_cast<std::int32_t>(_keyIcons.size())) {
        return;
    }
    const auto icon = _keyIcons[static_cast<std::size_t>(_shownKeys)];
    UiGroupExtensions::FadeIn(icon.get(), FadeTime);
    // Restarted rather than refused while the previous key's sound plays: a refusal would leave this key unshown.
    AudioSource().StopAndPlay(_newKeySound, false);
    Platform::Tween::ShakeScale(UIComponentExtensions::Rect(*icon), 2.0f, 1.0f, 10, 90.0f, true);
    // Raised last, so if the audio source is gone and throws, the count stays unchanged.
    ++_shownKeys;
}

Platform::Async::Task<> KeysDisplayController::LoseAsync() {
    // With three keys shown this visits 2, 1, 0; with none it ends at once. The index has to be
    // signed to reach -1.
    for (auto index = _shownKeys - 1; index >= 0; --index) {
        if (static_cast<std::size_t>(index) >= _keyIcons.size()) {
            co_return;
        }
        // A copy and not a reference into the list, which OnDestroy may clear during the await.
        const auto icon = _keyIcons[static_cast<std::size_t>(index)];
        const auto punch = Platform::Tween::PunchScale(UIComponentExtensions::Rect(*icon),
                                                       Platform::Engine::Vector3{0.0f, -1.0f, 0.0f}, 0.5f, 10, 1.0f);
        co_await punch->ToTask();
        // A punch killed with its icon has nothing left to take away.
        if (!punch->IsCompleted() || !IsAlive()) {
            co_return;
        }
        AudioSource().Stop();
        AudioSource().Play(_loseKeySound, false);
        // Not awaited, so the next icon starts its punch while this one is still shrinking.
        Platform::Tween::ScaleTo(UIComponentExtensions::Rect(*icon), Platform::Engine::Vector3::Zero(), FadeTime);
    }
}

}  // namespace Kavu::Brask::Application::Keys
