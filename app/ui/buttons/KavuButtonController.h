#pragma once

#include <memory>

#include "app/audio/KavuAudioSourceController.h"
#include "app/ui/buttons/NoSoundButtonController.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Application::UI::Buttons {

// An awaitable button with a click sound and a disabled-click sound (either may be missing).
class KavuButtonController : public NoSoundButtonController {
public:
    std::shared_ptr<const Platform::Audio::AudioClip> _clickSound;
    std::shared_ptr<const Platform::Audio::AudioClip> _disabledClickSound;

    // A press while the button is disabled.
    Platform::Engine::EventView<> DisabledClicked() { return Platform::Engine::EventView(_disabledClicked); }

    void OnWake() override;
    void OnDestroy() override;

protected:
    void OnClick() override;
    void OnDisabledClick() override { _disabledClicked.Raise(); }

private:
    std::shared_ptr<Audio::KavuAudioSourceController> _audioSource;
    Platform::Engine::Event<> _disabledClicked;
};

}  // namespace Kavu::Brask::Application::UI::Buttons
