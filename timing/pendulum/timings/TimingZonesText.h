#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "timing/pendulum/timings/TimingPercent.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Timings {

// A bar's zones as one record field, "Bad:40,Normal:80,Perfect:100" (each zone's judgement and upper end, from
// the lowest up), and back: the game writes it, the host's automatic player reads it.
std::string ZonesText(const std::vector<TimingPercent>& zones);
// Nothing for a text that is not such a list.
std::optional<std::vector<TimingPercent>> ParseZonesText(std::string_view text);

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Timings
