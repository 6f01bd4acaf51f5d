#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/audio/KavuAudioSourceController.h"
#include "app/texts/ITextProvider.h"
#include "core/di/KavuComponent.h"
#include "gameplay/scene/IPopupController.h"
#include "platform/async/Cancellation.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/List.h"
#include "platform/engine/Transform.h"
#include "platform/ui/FloatingNumbers.h"

namespace Kavu::Brask::Gameplay {

// Floating texts over the gameplay view at this component's own position, each with its sound. A sound restarts
// when the next popup comes during it, so that every gain and every key is shown.
class PopupController : public Core::DI::Components::KavuComponent, public virtual IPopupController {
public:
    using Interfaces = Platform::DI::List<IPopupController>;

    // Set by content.
    std::shared_ptr<const Platform::Audio::AudioClip> _scoreSound;
    std::shared_ptr<const Platform::Audio::AudioClip> _keySound;
    std::shared_ptr<const Platform::UI::FloatingNumberTemplate> _damageNumber;

    PopupController();

    Platform::Async::Task<> ShowScoreDeltaAsync(std::int32_t scoreDelta) override;
    Platform::Async::Task<> ShowKeyFoundAsync() override;

    void OnWake() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> ShowTextAsync(std::string text);
    Application::Audio::KavuAudioSourceController& AudioSource() const;

    std::shared_ptr<const Application::Texts::ITextProvider> _textProvider;
    std::shared_ptr<Application::Audio::KavuAudioSourceController> _audioSource;
    std::shared_ptr<Platform::Engine::Transform> _transform;
    // Ends a text's wait with the popup, so that an unloaded scene shows nothing more.
    Platform::Async::CancellationSource _destroyed;
};

}  // namespace Kavu::Brask::Gameplay
