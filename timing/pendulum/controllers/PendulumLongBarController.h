#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/di/KavuComponent.h"
#include "platform/ui/Color.h"
#include "platform/ui/FillBar.h"
#include "timing/pendulum/timings/Timing.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers {

// One drawn bar: the fill widget on the same object, its segments coloured by judgement.
class PendulumLongBarController : public Core::DI::Components::KavuComponent {
public:
    Platform::UI::Color _earlyTimingColor;
    Platform::UI::Color _normalTimingColor;
    Platform::UI::Color _perfectTimingColor;

    // The first value shows the widget's object, which then stays active.
    void SetValue(std::int32_t percent);
    // One entry per segment.
    virtual void OnSetPercentOfPeriods(const std::vector<Timings::Timing>& allTimings);
    // Bad, Normal and Perfect to the early, normal and perfect colour; throws KavuException "Unknown timing"
    // (datum "timing") for anything else.
    Platform::UI::Color GetColor(Timings::Timing timing) const;

    void OnWake() override;
    void OnDestroy() override;

protected:
    // Looked up at the first need as well: a bar the scene left inactive has not woken before its first value.
    Platform::UI::FillBar& BarController();

private:
    bool _hidden = true;
    std::shared_ptr<Platform::UI::FillBar> _barController;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers
