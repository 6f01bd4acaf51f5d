/*
 * Produces the host's taps, either aimed at a zone of the current bar or taken from a list of
 * times. AutoPlayer plans from log records: when the watch reports one as relevant, Plan sets,
 * moves or drops a single pending tap. ScheduleTaps then drains the chosen player up to a time
 * limit and queues each tap as input.
 */
#include "host/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/engine/Input.h"
#include "timing/pendulum/launchers/PendulumLauncher.h"

namespace Kavu::Host {
namespace {

using Kavu::Brask::Gameplay::Timings::Pendulum::Timings::Timing;
using Kavu::Brask::Gameplay::Timings::Pendulum::Timings::TimingPercent;
using Zones = std::vector<TimingPercent>;

// The zone's middle: a zone runs from the one below's upper end to its own.
double Middle(const Zones& zones, std::size_t index) {
    // With upper ends 20 and 50, index 0 gives 10 and index 1 gives 35. The zones must be in
    // ascending order.
    const double low = index == 0 ? 0.0 : zones[index - 1].Percent();
    return (low + zones[index].Percent()) / 2.0;
}

std::optional<double> MiddleOf(const Zones& zones, Timing timing) {
    // If a timing occurs in several zones, the first one is used.
    for (std::size_t i = 0; i < zones.size(); ++i) {
        if (zones[i].Timing() == timing) {
            return Middle(zones, i);
        }
    }
    return std::nullopt;
}

std::optional<double> FirstOf(const Zones& zones, std::initializer_list<Timing> preference) {
    for (const auto timing : preference) {
        if (const auto middle = MiddleOf(zones, timing)) {
            return middle;
        }
    }
    return std::nullopt;
}

}  // namespace

// The lag is the longer of one host step and the launcher's update delay, which is converted from
// milliseconds to microseconds.
AutoPlayer::AutoPlayer(PlayMode mode, std::uint64_t seed, std::int64_t stepUs)
    : _mode(mode),
      _random(seed),
      _lagUs(std::max(stepUs, Kavu::Brask::Gameplay::Timings::Pendulum::Launchers::PendulumLauncher::
                                  UpdateDelayMilliseconds * 1000)) {}

std::optional<double> AutoPlayer::Aim(const Zones& zones) {
    switch (_mode) {
        case PlayMode::Perfect:
            return FirstOf(zones, {Timing::Perfect, Timing::Normal, Timing::Bad});
        case PlayMode::Normal:
            return FirstOf(zones, {Timing::Normal, Timing::Perfect, Timing::Bad});
        case PlayMode::Bad:
            // No fallback here: a bar without a Bad zone gets no tap.
            return MiddleOf(zones, Timing::Bad);
        // The empty check must come first, as the modulo would otherwise divide by zero.
        case PlayMode::Random:
            // The generator's own output, reduced by hand: the standard distributions differ between libraries.
            return zones.empty() ? std::nullopt : std::optional(Middle(zones, _random() % zones.size()));
        case PlayMode::None:
        case PlayMode::Taps:
            break;
    }
    return std::nullopt;
}

void AutoPlayer::Observe(const Platform::Engine::LogRecord& record) {
    if (_watch.Observe(record)) {
        Plan();
    }
}

void AutoPlayer::Plan() {
    const auto& bar = _watch.Bar();
    if (!bar) {
        _tapUs.reset();
        return;
    }
    // The aim is chosen once per bar, so Random draws one number for it however many records
    // follow.
    if (bar->number != _aimedBar) {
        _aimedBar = bar->number;
        _aim = Aim(bar->zones);
        _tapUs.reset();
    } else if (!_tapUs) {
        // This bar's tap has been given already, or it is left to run out.
        return;
    }
    // For the same bar only the time is worked out again, so a pending tap follows changes in the
    // bar while its aim stays put.
    if (_aim) {
        _tapUs = bar->TimeOfPercent(*_aim) + _lagUs;
    }
}

std::optional<Tap> AutoPlayer::TakeTapDueBy(std::int64_t untilUs) {
    if (!_tapUs || *_tapUs > untilUs) {
        return std::nullopt;
    }
    const auto tap = _watch.TapAt(*_tapUs);
    // Cleared even if the watch finds no target, so a planned tap is tried only once.
    _tapUs.reset();
    return tap;
}

ScriptedTaps::ScriptedTaps(std::vector<std::int64_t> tapsUs) : _tapsUs(std::move(tapsUs)) {
    // TakeTapDueBy stops at the first time beyond the limit, so the times must be sorted.
    std::sort(_tapsUs.begin(), _tapsUs.end());
}

std::optional<Tap> ScriptedTaps::TakeTapDueBy(std::int64_t untilUs) {
    // A tap before any tap zone exists goes nowhere, as a tap on a screen without a game would.
    while (_next < _tapsUs.size() && _tapsUs[_next] <= untilUs) {
        // The index advances before the result is known: with taps at 100 and 200 and a limit of
        // 250, a miss at 100 moves straight on to 200.
        if (auto tap = _watch.TapAt(_tapsUs[_next++])) {
            return tap;
        }
    }
    return std::nullopt;
}

std::unique_ptr<HostPlayer> MakePlayer(const HostOptions& options) {
    switch (options.play) {
        case PlayMode::None:
            // No player at all; check for null before ScheduleTaps, which takes a reference.
            return nullptr;
        case PlayMode::Taps:
            return std::make_unique<ScriptedTaps>(options.tapsUs);
        case PlayMode::Perfect:
        case PlayMode::Normal:
        case PlayMode::Bad:
        case PlayMode::Random:
            break;
    }
    return std::make_unique<AutoPlayer>(options.play, options.seed, options.StepUs());
}

void ScheduleTaps(HostPlayer& player, std::int64_t untilUs) {
    // Ends because each call uses up the tap it considers; a tap due exactly at the limit is
    // included.
    while (const auto tap = player.TakeTapDueBy(untilUs)) {
        if (tap->onItem) {
            Platform::Engine::Input::PressColliderAt(tap->atUs, tap->path);
        } else {
            Platform::Engine::Input::ClickAt(tap->atUs, tap->path);
        }
    }
}

}  // namespace Kavu::Host
