/*
 * Passes each percent and each zone list to the long bar and the icon bar. Zones are first
 * expanded into one judgement per segment, and both bars get that same list, so colours and icons
 * line up.
 */
#include "timing/pendulum/controllers/PendulumBarCollectionController.h"

#include <algorithm>

#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers {

using Timings::Timing;
using Timings::TimingPercent;

void PendulumBarCollectionController::OnDestroy() {
    _longBarControllers.reset();
    _iconBarControllers.reset();
}

PendulumLongBarController& PendulumBarCollectionController::Bar(
    const std::shared_ptr<PendulumLongBarController>& bar) const {
    // Checked on each use, so a bar that was not assigned, or was released by OnDestroy, raises an
    // error naming the panel's path.
    if (!bar) {
        throw Platform::Engine::MissingReferenceError("A bar of " + SceneObject().Path() + " is not set");
    }
    return *bar;
}

const PendulumLongBarController& PendulumBarCollectionController::LongBar() const {
    return Bar(_longBarControllers);
}

void PendulumBarCollectionController::SetValue(std::int32_t percent) {
    Bar(_longBarControllers).SetValue(percent);
    Bar(_iconBarControllers).SetValue(percent);
}

void PendulumBarCollectionController::SetPercentOfPeriods(const std::vector<TimingPercent>& zones) {
    const auto timings = GetTimings(zones);
    Bar(_longBarControllers).OnSetPercentOfPeriods(timings);
    Bar(_iconBarControllers).OnSetPercentOfPeriods(timings);
}

std::vector<Timing> PendulumBarCollectionController::GetTimings(const std::vector<TimingPercent>& zones) {
    auto ordered = zones;
    // Highest first, since each count below needs the next lower zone as its neighbour; equal
    // percents keep their given order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TimingPercent& a, const TimingPercent& b) { return a.Percent() > b.Percent(); });
    std::vector<Timing> timings;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const bool lowest = i + 1 == ordered.size();
        // Bad 40, Normal 80, Perfect 100 give 21 Perfect, 41 Normal and 40 Bad, 102 in all.
        const std::int32_t count = lowest ? ordered[i].Percent() : ordered[i].Percent() - ordered[i + 1].Percent() + 1;
        // The clamp keeps a negative percent from turning into a huge unsigned count.
        timings.insert(timings.end(), static_cast<std::size_t>(std::max(count, 0)), ordered[i].Timing());
    }
    if (!timings.empty()) {
        // The first entry is the top of the bar, and GetTiming judges 100 as Bad.
        timings.front() = Timing::Bad;
    }
    return timings;
}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers
