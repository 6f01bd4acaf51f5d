#pragma once

#include <cstdint>
#include <memory>

#include "core/di/KavuComponent.h"
#include "persons/health/health/IHealthDisplayController.h"
#include "platform/di/List.h"
#include "platform/ui/Slider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

// The bar of whoever is fighting: a slider whose fill image flashes red on a hit, in a UI group of its own
// object that fades it in and out.
class HealthDisplayController : public Core::DI::Components::KavuComponent, public virtual IHealthDisplayController {
public:
    using Interfaces = Platform::DI::List<IHealthDisplayController>;

    static constexpr float FadeSeconds = 0.2f;
    static constexpr float SliderSeconds = 0.25f;
    static constexpr float PunchSeconds = 0.1f;
    static constexpr float ColorSeconds = 0.15f;

    // Set by content.
    std::shared_ptr<Platform::UI::Slider> _healthSlider;

    Platform::Async::Task<> SetInitialHealthAsync(std::shared_ptr<const Core::Utils::Values::IValue> value) override;
    void UpdateCurrentHealth(std::int32_t currentHealth) override;
    Platform::Async::Task<> HideAsync() override;

    void OnWake() override;
    void OnDestroy() override;

private:
    Platform::UI::Slider& Slider() const;

    bool _visible = false;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
