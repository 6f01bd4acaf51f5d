/*
 * Extends the long bar with icons: the base class handles the judgements first, then each one is
 * turned into a sprite, keeping order and count.
 */
#include "timing/pendulum/controllers/PendulumIconBarController.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers {

using Timings::Timing;

void PendulumIconBarController::OnSetPercentOfPeriods(const std::vector<Timing>& allTimings) {
    PendulumLongBarController::OnSetPercentOfPeriods(allTimings);
    std::vector<Platform::UI::FillBar::SpritePtr> icons;
    icons.reserve(allTimings.size());
    // A list of 102 judgements gives 102 icons, one per segment, with repeats sharing the same
    // sprite object.
    for (const auto timing : allTimings) {
        icons.push_back(GetSprite(timing));
    }
    BarController().SetSegmentIcons(std::move(icons));
}

std::shared_ptr<const Platform::UI::Sprite> PendulumIconBarController::GetSprite(Timing timing) const {
    switch (timing) {
        case Timing::Bad:
            // A sprite that was not assigned is returned as null, without an error.
            return _earlyTimingSprite;
        case Timing::Normal:
            return _normalTimingSprite;
        case Timing::Perfect:
            return _perfectTimingSprite;
    }
    throw Core::Utils::Logs::KavuException("Unknown timing").SetData("timing", timing);
}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers
