/*
 * Drives the fill bar widget found on the controller's own scene object: percents come in through
 * SetValue, segment colours through OnSetPercentOfPeriods. Both reach the widget through
 * BarController, which looks it up when no pointer is held, so neither depends on OnWake having
 * run.
 */
#include "timing/pendulum/controllers/PendulumLongBarController.h"

#include "core/utils/logs/KavuException.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers {

using Timings::Timing;

void PendulumLongBarController::OnWake() {
    _barController = SceneObject().FindComponent<Platform::UI::FillBar>();
}

void PendulumLongBarController::OnDestroy() {
    _barController.reset();
}

Platform::UI::FillBar& PendulumLongBarController::BarController() {
    if (!_barController) {
        _barController = SceneObject().FindComponent<Platform::UI::FillBar>();
    }
    // Names the object that was searched, instead of letting the dereference below meet a null
    // pointer.
    if (!_barController) {
        throw Core::Utils::Logs::KavuException("Fill bar not found").SetData("Origin", SceneObject().Name());
    }
    return *_barController;
}

void PendulumLongBarController::SetValue(std::int32_t percent) {
    // Fetched before the flag is touched: if the widget is missing this throws with _hidden still
    // true, and a later call tries again to show it.
    auto& bar = BarController();
    if (_hidden) {
        _hidden = false;
        bar.SceneObject().SetActive(true);
    }
    bar.SetValue(percent);
}

void PendulumLongBarController::OnSetPercentOfPeriods(const std::vector<Timing>& allTimings) {
    // Colour i belongs to timing i, so duplicates stay and an empty list gives no colours. An
    // unknown timing throws before the widget is touched.
    std::vector<Platform::UI::Color> colors;
    colors.reserve(allTimings.size());
    for (const auto timing : allTimings) {
        colors.push_back(GetColor(timing));
    }
    BarController().SetSegmentColors(std::move(colors));
}

Platform::UI::Color PendulumLongBarController::GetColor(Timing timing) const {
    switch (timing) {
        case Timing::Bad:
            return _earlyTimingColor;
        case Timing::Normal:
            return _normalTimingColor;
        case Timing::Perfect:
            return _perfectTimingColor;
    }
    throw Core::Utils::Logs::KavuException("Unknown timing").SetData("timing", timing);
}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers
