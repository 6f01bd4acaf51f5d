#include "app/ui/buttons/KavuButtonController.h"

#include "core/utils/logs/KavuException.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Application::UI::Buttons {

void KavuButtonController::OnWake() {
    NoSoundButtonController::OnWake();
    _audioSource = SceneObject().FindComponent<Audio::KavuAudioSourceController>();
    if (!_audioSource) {
        throw Core::Utils::Logs::KavuException("Audio source controller not found")
            .SetData("Origin", SceneObject().Name());
    }
}

void KavuButtonController::OnDestroy() {
    _audioSource.reset();
    NoSoundButtonController::OnDestroy();
}

void KavuButtonController::OnClick() {
    const auto& clip = Enabled() ? _clickSound : _disabledClickSound;
    // A press that comes while the previous click sound still plays restarts the sound: refusing the second play
    // would lose the press.
    if (clip && _audioSource) {
        _audioSource->StopAndPlay(clip, false);
    }
    NoSoundButtonController::OnClick();
}

}  // namespace Kavu::Brask::Application::UI::Buttons
