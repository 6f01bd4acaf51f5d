#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/di/KavuComponent.h"
#include "timing/pendulum/controllers/PendulumLongBarController.h"
#include "timing/pendulum/timings/Timing.h"
#include "timing/pendulum/timings/TimingPercent.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers {

// The bars' panel: the long bar and the icon bar, always told the same, the long bar first.
class PendulumBarCollectionController : public Core::DI::Components::KavuComponent {
public:
    std::shared_ptr<PendulumLongBarController> _longBarControllers;
    // Normally a PendulumIconBarController.
    std::shared_ptr<PendulumLongBarController> _iconBarControllers;

    void SetValue(std::int32_t percent);
    void SetPercentOfPeriods(const std::vector<Timings::TimingPercent>& zones);
    const PendulumLongBarController& LongBar() const;

    // One judgement per segment: zones from the highest down, each as many times as its percent minus the next
    // lower zone's plus one (the lowest as many times as its percent), and the first segment Bad. Three zones
    // give 102 entries, two 101, one 100.
    static std::vector<Timings::Timing> GetTimings(const std::vector<Timings::TimingPercent>& zones);

    void OnDestroy() override;

private:
    PendulumLongBarController& Bar(const std::shared_ptr<PendulumLongBarController>& bar) const;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers
