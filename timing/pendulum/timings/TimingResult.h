#pragma once

#include "timing/pendulum/timings/Timing.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Timings {

// The two faces of one judgement: UI is what the player is shown, Action what the game acts on. They differ only
// where a kind shows one judgement and reacts as to another.
class TimingResult {
public:
    constexpr TimingResult(Timing ui, Timing action) : _ui(ui), _action(action) {}

    constexpr Timing UI() const { return _ui; }
    constexpr Timing Action() const { return _action; }

    friend constexpr bool operator==(const TimingResult&, const TimingResult&) = default;

private:
    Timing _ui;
    Timing _action;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Timings
