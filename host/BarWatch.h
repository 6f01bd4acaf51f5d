#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EventLog.h"
#include "timing/pendulum/timings/TimingPercent.h"

namespace Kavu::Host {

// One tap the host gives the game at a virtual time: a click of the canvas's button, or a press of an item's
// collider.
struct Tap {
    std::int64_t atUs = 0;
    bool onItem = false;
    std::string path;

    friend bool operator==(const Tap&, const Tap&) = default;
};

// The player's running bar as the game's records tell it: the percent it stood at when last anchored (its start
// or its last slow-down), and the period in force since then.
struct RunningBar {
    std::uint64_t number = 0;  // counts the bars shown, so that a plan knows its own bar
    std::string kind;
    bool hidden = false;
    std::vector<Brask::Gameplay::Timings::Pendulum::Timings::TimingPercent> zones;
    std::int64_t anchorUs = 0;
    double anchorPercent = 0;
    double periodUs = 0;

    // The first moment at which the bar, measured on its own clock, has reached `percent`.
    std::int64_t TimeOfPercent(double percent) const;
};

// Follows the game's records of the player's timing bar and of the tap zones, for the host's players: they read
// nothing else of the game.
class BarWatch {
public:
    // True when the record showed, slowed or judged a bar.
    bool Observe(const Platform::Engine::LogRecord& record);

    const std::optional<RunningBar>& Bar() const { return _bar; }
    // A tap at that time where the game takes it now: the armed item's zone while a hidden bar runs, else the
    // canvas's. Nothing while no such zone has been armed yet.
    std::optional<Tap> TapAt(std::int64_t atUs) const;

private:
    void ObserveTapZone(const Platform::Engine::LogRecord& record);
    void ObserveShown(const Platform::Engine::LogRecord& record);
    void ObserveSlowed(const Platform::Engine::LogRecord& record);

    std::optional<RunningBar> _bar;
    std::uint64_t _shown = 0;
    std::string _canvasPath;
    std::string _itemPath;
};

}  // namespace Kavu::Host
