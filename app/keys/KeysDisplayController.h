#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/audio/KavuAudioSourceController.h"
#include "app/keys/IKeysDisplayController.h"
#include "core/di/KavuComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/List.h"
#include "platform/ui/UiGroup.h"

namespace Kavu::Brask::Application::Keys {

// Shows one icon per key found, up to the number of icons, and takes them away last to first on a loss.
class KeysDisplayController : public Core::DI::Components::KavuComponent, public virtual IKeysDisplayController {
public:
    using Interfaces = Platform::DI::List<IKeysDisplayController>;

    // In display order.
    std::vector<std::shared_ptr<Platform::UI::UiGroup>> _keyIcons;
    std::shared_ptr<const Platform::Audio::AudioClip> _newKeySound;
    std::shared_ptr<const Platform::Audio::AudioClip> _loseKeySound;

    void ShowNewKey() override;
    // Punches the shown icons one after another from the last; each then vanishes with the lose-key sound. The
    // number shown stays as it was.
    Platform::Async::Task<> LoseAsync() override;

    std::int32_t ShownKeys() const { return _shownKeys; }

    void OnWake() override;
    void OnDestroy() override;

private:
    Audio::KavuAudioSourceController& AudioSource() const;

    std::shared_ptr<Audio::KavuAudioSourceController> _audioSource;
    std::int32_t _shownKeys = 0;
};

}  // namespace Kavu::Brask::Application::Keys
