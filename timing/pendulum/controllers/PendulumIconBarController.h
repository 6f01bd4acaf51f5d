#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Sprite.h"
#include "timing/pendulum/controllers/PendulumLongBarController.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers {

// A drawn bar with a picture per segment beside its colour.
class PendulumIconBarController : public PendulumLongBarController {
public:
    std::shared_ptr<const Platform::UI::Sprite> _earlyTimingSprite;
    std::shared_ptr<const Platform::UI::Sprite> _normalTimingSprite;
    std::shared_ptr<const Platform::UI::Sprite> _perfectTimingSprite;

    void OnSetPercentOfPeriods(const std::vector<Timings::Timing>& allTimings) override;
    // Throws KavuException "Unknown timing" (datum "timing") for a value that is no judgement.
    std::shared_ptr<const Platform::UI::Sprite> GetSprite(Timings::Timing timing) const;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers
