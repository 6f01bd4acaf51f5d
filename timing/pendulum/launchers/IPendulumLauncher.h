#pragma once

#include <cstdint>
#include <vector>

#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "timing/pendulum/PendulumKind.h"
#include "timing/pendulum/PendulumMode.h"
#include "timing/pendulum/launchers/IPendulumTimingAwaiter.h"
#include "timing/pendulum/timings/Timing.h"
#include "timing/pendulum/timings/TimingPercent.h"
#include "timing/tutorial/ISlowMotionPresenter.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Launchers {

// Runs one timing bar at a time for the player. Its events feed the bar's display; the tutorial follows it
// through the awaiter and slows it down through slow motion.
struct IPendulumLauncher : public virtual Tutorials::Presenters::ISlowMotionPresenter,
                           public virtual IPendulumTimingAwaiter {
    using Bases = Platform::DI::List<Tutorials::Presenters::ISlowMotionPresenter, IPendulumTimingAwaiter>;

    // The percent computed at each update of the running bar.
    virtual Platform::Engine::EventView<std::int32_t> Changed() = 0;
    // Raised after a bar expired, once its result is out.
    virtual Platform::Engine::EventView<> PeriodCompleted() = 0;
    // The shown judgement of a bar that stopped, by a tap or by expiry.
    virtual Platform::Engine::EventView<Timings::Timing> Stopped() = 0;
    virtual bool IsStarted() const = 0;
    // Ends the running bar at the percent of its last update; callers check IsStarted first.
    virtual void Stop() = 0;
    virtual Platform::Engine::EventView<PendulumMode> Started() = 0;
    // The zones of the running (or last) bar.
    virtual const std::vector<Timings::TimingPercent>& PendulumTimings() const = 0;
    virtual PendulumMode Mode() const = 0;
    // Starts a bar of that kind, drawn unless hidden; the task gives the judgement the game acts on once the
    // bar stops. A kind without a bar throws before anything changes.
    virtual Platform::Async::Task<Timings::Timing> StartAsync(PendulumKind kind, bool hide) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Launchers
