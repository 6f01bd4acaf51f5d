/*
 * Converts a bar's zones to a compact text and back. ZonesText joins the zones with commas, and
 * ParseZonesText cuts the text at those commas and gives each piece to ParseZone, which relies on
 * ParseJudgement for the name. One malformed piece rejects the whole text.
 */
#include "timing/pendulum/timings/TimingZonesText.h"

#include <charconv>
#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Timings {

namespace {

// Names are compared exactly, case included, with the same EnumName that ZonesText writes, so both
// directions stay in step.
std::optional<Timing> ParseJudgement(std::string_view name) {
    for (const auto timing : {Timing::Bad, Timing::Normal, Timing::Perfect}) {
        if (name == Platform::Text::EnumName(timing)) {
            return timing;
        }
    }
    return std::nullopt;
}

std::optional<TimingPercent> ParseZone(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto timing = ParseJudgement(text.substr(0, colon));
    const auto number = text.substr(colon + 1);
    std::int32_t percent = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), percent);
    // The end check refuses trailing characters: for "Bad:40x" from_chars succeeds with 40 but
    // stops at the x. A number too large for 32 bits shows up in error.
    if (!timing || number.empty() || error != std::errc{} || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return TimingPercent(*timing, percent);
}

}  // namespace

std::string ZonesText(const std::vector<TimingPercent>& zones) {
    std::string text;
    for (const auto& zone : zones) {
        if (!text.empty()) {
            text += ',';
        }
        text += Platform::Text::EnumName(zone.Timing());
        text += ':';
        text += std::to_string(zone.Percent());
    }
    return text;
}

std::optional<std::vector<TimingPercent>> ParseZonesText(std::string_view text) {
    std::vector<TimingPercent> zones;
    while (!text.empty()) {
        const auto comma = text.find(',');
        // Without a comma the count is npos, and substr then takes all the remaining text as the
        // last zone.
        const auto zone = ParseZone(text.substr(0, comma));
        if (!zone) {
            return std::nullopt;
        }
        zones.push_back(*zone);
        if (comma == std::string_view::npos) {
            return zones;
        }
        text = text.substr(comma + 1);
        // A list that ends in a comma misses its last zone.
        if (text.empty()) {
            return std::nullopt;
        }
    }
    // Reached only for an empty text, which gives an empty list, just as ZonesText writes an empty
    // list as an empty text.
    return zones;
}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Timings
