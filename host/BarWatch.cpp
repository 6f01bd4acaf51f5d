/*
 * Builds a model of the running timing bar from the game's log records, so that a tap can be timed
 * and placed. Observe sorts a record by the first query it matches: an armed zone updates one of
 * two stored paths, a shown bar replaces the current one, a slow-down moves its anchor and a
 * judgement clears it. TimeOfPercent extrapolates from the last anchor, and TapAt uses the path
 * that fits the present state. Records have to arrive in the order they were written.
 */
#include "host/BarWatch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/utils/logs/GameLog.h"
#include "platform/text/Enum.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/pendulum/PendulumMode.h"
#include "timing/pendulum/launchers/PendulumLauncher.h"
#include "timing/pendulum/timings/TimingZonesText.h"

namespace Kavu::Host {
namespace {

namespace Eng = Kavu::Platform::Engine;
using Kavu::Brask::Core::Utils::Logs::GameLog;
using Kavu::Brask::Gameplay::Timings::Input::IUserInputSubscriber;
using Launcher = Kavu::Brask::Gameplay::Timings::Pendulum::Launchers::PendulumLauncher;

struct BarQueries {
    Eng::LogQuery tapZoneArmed = GameLog::Query(IUserInputSubscriber::TapZoneArmedVerb);
    Eng::LogQuery shown = GameLog::Query(Launcher::ShownVerb);
    Eng::LogQuery slowed = GameLog::Query(Launcher::SlowedVerb);
    Eng::LogQuery judged = GameLog::Query(Launcher::JudgedVerb);

    static const BarQueries& Get() {
        static const BarQueries queries;
        return queries;
    }
};

// The view points into the record and must not outlive it. A missing field and an empty one both
// read as empty.
std::string_view FieldOf(const Eng::LogRecord& record, std::string_view name) {
    for (const auto& [key, value] : record.fields) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

// A field the game wrote is a number; one that is not reads as 0, which no bar the watch plans for has.
double NumberOf(const Eng::LogRecord& record, std::string_view name) {
    const auto text = FieldOf(record, name);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to fill the whole text: "1.5" reads as 1.5, "1.5s" as 0.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0.0;
}

}  // namespace

// With an anchor of 0 % at 2,000,000 us and a period of 1,500,000 us, 50 % is reached at 2,750,000
// us. A percent already passed gives the anchor's own time. Rounding up keeps the result from
// falling before the percent.
std::int64_t RunningBar::TimeOfPercent(double percent) const {
    const double ahead = std::max(0.0, percent - anchorPercent);
    return anchorUs + static_cast<std::int64_t>(std::ceil(ahead / 100.0 * periodUs));
}

bool BarWatch::Observe(const Eng::LogRecord& record) {
    const auto& queries = BarQueries::Get();
    if (queries.tapZoneArmed.Matches(record)) {
        ObserveTapZone(record);
        return false;
    }
    if (queries.shown.Matches(record)) {
        ObserveShown(record);
        return true;
    }
    if (queries.slowed.Matches(record)) {
        ObserveSlowed(record);
        return true;
    }
    if (queries.judged.Matches(record)) {
        _bar.reset();
        return true;
    }
    return false;
}

void BarWatch::ObserveTapZone(const Eng::LogRecord& record) {
    auto& path = FieldOf(record, IUserInputSubscriber::ZoneField) == IUserInputSubscriber::ItemZone ? _itemPath
                                                                                                   : _canvasPath;
    path = record.subject;
}

void BarWatch::ObserveShown(const Eng::LogRecord& record) {
    using Kavu::Brask::Gameplay::Timings::Pendulum::PendulumMode;
    auto zones = Kavu::Brask::Gameplay::Timings::Pendulum::Timings::ParseZonesText(
        FieldOf(record, Launcher::ZonesField));
    // Numbers start at 1, so 0 can stand for no bar. Zones that do not parse leave an empty list,
    // and the bar is still followed.
    _bar = RunningBar{
        .number = ++_shown,
        .kind = std::string(FieldOf(record, Launcher::KindField)),
        .hidden = FieldOf(record, Launcher::ModeField) == Platform::Text::EnumName(PendulumMode::Invisible),
        .zones = zones ? std::move(*zones) : decltype(RunningBar::zones){},
        .anchorUs = record.timeUs,
        .anchorPercent = 0,
        .periodUs = NumberOf(record, Launcher::PeriodField) * 1e6,
    };
}

void BarWatch::ObserveSlowed(const Eng::LogRecord& record) {
    if (!_bar) {
        return;
    }
    // Time and percent move together: from 40 % with a new period of 2 s, 70 % comes 0.6 s later.
    _bar->anchorUs = record.timeUs;
    _bar->anchorPercent = NumberOf(record, Launcher::PercentField);
    _bar->periodUs = NumberOf(record, Launcher::PeriodField) * 1e6;
}

std::optional<Tap> BarWatch::TapAt(std::int64_t atUs) const {
    const bool onItem = _bar && _bar->hidden;
    const auto& path = onItem ? _itemPath : _canvasPath;
    if (path.empty()) {
        return std::nullopt;
    }
    return Tap{.atUs = atUs, .onItem = onItem, .path = path};
}

}  // namespace Kavu::Host
