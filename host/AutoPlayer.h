#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "host/BarWatch.h"
#include "host/HostOptions.h"
#include "platform/engine/EventLog.h"

namespace Kavu::Host {

// A player the host runs beside the game: it reads the game's records as they are written and gives taps.
class HostPlayer {
public:
    virtual ~HostPlayer() = default;

    virtual void Observe(const Platform::Engine::LogRecord& record) = 0;
    // The next tap due by `untilUs`, handed out once; nothing when none is due.
    virtual std::optional<Tap> TakeTapDueBy(std::int64_t untilUs) = 0;
};

// --play auto:...: one tap per bar, in the middle of the zone its mode chooses. Perfect, normal and bad aim at the
// zone of their judgement, or the nearest one the bar has (perfect, then normal, then bad; normal, then perfect,
// then bad); bad lets a bar without a bad zone run out, which is judged bad. Random picks one of the bar's zones
// with a generator seeded from --seed, so that a run is reproduced from its options alone.
class AutoPlayer final : public HostPlayer {
public:
    // `stepUs` is the host's frame step: a tap reaches the bar at the percent of the bar's last update, so it is
    // given one update after the moment the bar reaches its aim.
    AutoPlayer(PlayMode mode, std::uint64_t seed, std::int64_t stepUs);

    void Observe(const Platform::Engine::LogRecord& record) override;
    std::optional<Tap> TakeTapDueBy(std::int64_t untilUs) override;

    // The percent aimed at for the bar of those zones; nothing to let it run out. Draws from the generator in the
    // random mode.
    std::optional<double> Aim(const std::vector<Brask::Gameplay::Timings::Pendulum::Timings::TimingPercent>& zones);

private:
    void Plan();

    PlayMode _mode;
    std::mt19937_64 _random;
    std::int64_t _lagUs;
    BarWatch _watch;
    std::uint64_t _aimedBar = 0;
    std::optional<double> _aim;
    std::optional<std::int64_t> _tapUs;
};

// --taps: a tap at each time, on the tap zone the game takes taps on at that moment.
class ScriptedTaps final : public HostPlayer {
public:
    explicit ScriptedTaps(std::vector<std::int64_t> tapsUs);

    void Observe(const Platform::Engine::LogRecord& record) override { _watch.Observe(record); }
    std::optional<Tap> TakeTapDueBy(std::int64_t untilUs) override;

private:
    std::vector<std::int64_t> _tapsUs;
    std::size_t _next = 0;
    BarWatch _watch;
};

// The player the options ask for; none without --play or --taps.
std::unique_ptr<HostPlayer> MakePlayer(const HostOptions& options);

// Schedules every tap of the player due by `untilUs` on the current engine's input.
void ScheduleTaps(HostPlayer& player, std::int64_t untilUs);

}  // namespace Kavu::Host
