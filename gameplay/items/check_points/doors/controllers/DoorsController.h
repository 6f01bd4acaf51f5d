#pragma once

#include <cstdint>
#include <memory>

#include "app/audio/KavuAudioSourceController.h"
#include "core/di/KavuComponent.h"
#include "gameplay/items/check_points/doors/controllers/IDoorsController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/NameHash.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Doors::Controllers {

// The check point's doors: shut (animator off) until they open, at the speed the reaction asks for.
class DoorsController : public Core::DI::Components::KavuComponent, public virtual IDoorsControllerImpl {
public:
    using Interfaces = Platform::DI::List<IDoorsControllerImpl>;

    static constexpr std::int32_t SpeedMultiplierParameter = Platform::Animation::NameHash("SpeedMultiplier");
    static constexpr float SlowSpeed = 0.15f;
    static constexpr float FastSpeed = 1.0f;
    static constexpr std::int64_t OpenMs = 4000;

    // Set by content.
    std::shared_ptr<const Platform::Audio::AudioClip> _slowOpenSound;
    std::shared_ptr<const Platform::Audio::AudioClip> _fastOpenSound;

    Platform::Async::Task<> OpenAsync(bool fast) override;

    // Throws KavuException "Animator not found" or "Audio source controller not found" (data "Origin").
    void OnWake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Animation::Animator> _animator;
    std::shared_ptr<Application::Audio::KavuAudioSourceController> _audioSource;
    Platform::Async::CancellationSource _destroyed;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Doors::Controllers
