#pragma once

#include <cstdint>
#include <memory>

#include "app/audio/KavuAudioSourceController.h"
#include "app/scores/IScoreDisplayController.h"
#include "core/di/KavuComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/List.h"
#include "platform/tween/Tween.h"
#include "platform/ui/TextLabel.h"

namespace Kavu::Brask::Application::Scores {

// The score counter: counts its label to each new score, and down to 0 on a loss.
class ScoreDisplayController : public Core::DI::Components::KavuComponent, public virtual IScoreDisplayController {
public:
    using Interfaces = Platform::DI::List<IScoreDisplayController>;

    static constexpr float UpdateTime = 0.4f;
    static constexpr float LooseTime = 1.0f;
    static constexpr float FadeTime = 0.2f;

    std::shared_ptr<Platform::UI::TextLabel> _scoreText;
    std::shared_ptr<const Platform::Audio::AudioClip> _scoreIncreaseSound;
    std::shared_ptr<const Platform::Audio::AudioClip> _scoreLoseSound;

    // Counts from the score before the change to the new one over 0.4 s, then shakes the label; nothing for a
    // delta of 0. Ends with the count.
    Platform::Async::Task<> SetScoreAnimatedAsync(ScoreChange change) override;
    // A score of 0 or less leaves the label as it is.
    void SetScore(std::int32_t score) override;
    // Counts from the lost score down to 0 over 1 s with thousands separators, then scales the label to zero.
    Platform::Async::Task<> LooseAsync(std::int32_t score) override;
    // Fades the display's panel in or out over 0.2 s.
    Platform::Async::Task<> ShowAsync(bool visible) override;

    void OnWake() override;
    void OnDestroy() override;

private:
    Platform::UI::TextLabel& Label() const;
    Audio::KavuAudioSourceController& AudioSource() const;
    // The newest count wins: an older one still running is killed so that it cannot write a stale number.
    void Replace(std::shared_ptr<Platform::Tween::Tween> count);

    std::shared_ptr<Audio::KavuAudioSourceController> _audioSource;
    std::shared_ptr<Platform::Tween::Tween> _count;
};

}  // namespace Kavu::Brask::Application::Scores
