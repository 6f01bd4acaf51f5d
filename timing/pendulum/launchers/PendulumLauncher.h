#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/async/Cancellation.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "timing/pendulum/IPendulum.h"
#include "timing/pendulum/kinds/IPendulumFactory.h"
#include "timing/pendulum/launchers/IPendulumLauncher.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Launchers {

// Measures the running bar's percent on the engine's clock every UpdateDelayMilliseconds and ends the bar at a
// tap (Stop) or when its period has run out. A start while a bar runs replaces that bar: its result is never
// given, and its update loop and perfect watch end at their next tick, told apart by the bar's generation.
class PendulumLauncher : public virtual IPendulumLauncher,
                         public virtual Platform::DI::IDisposable,
                         public virtual Platform::Engine::Managed {
public:
    static constexpr std::int64_t UpdateDelayMilliseconds = 10;
    // The perfect percent of a bar with a single zone.
    static constexpr std::int32_t DefaultPerfectTimingPercent = 80;

    // The game's records of each bar (core/utils/logs/GameLog.h), what the host's automatic player decides from:
    // shown at its start (kind, mode, period in seconds, zones as ZonesText), slowed when its period is stretched
    // (percentage, the new period, the percent it goes on from), judged when it stops, by a tap or by expiry
    // (judgement shown, action, percent). A bar replaced by the next start is never judged.
    static constexpr std::string_view Subject = "PendulumLauncher";
    static constexpr std::string_view ShownVerb = "BarShown";
    static constexpr std::string_view SlowedVerb = "BarSlowed";
    static constexpr std::string_view JudgedVerb = "BarJudged";
    static constexpr std::string_view KindField = "kind";
    static constexpr std::string_view ModeField = "mode";
    static constexpr std::string_view PeriodField = "period";
    static constexpr std::string_view ZonesField = "zones";
    static constexpr std::string_view PercentageField = "percentage";
    static constexpr std::string_view PercentField = "percent";
    static constexpr std::string_view JudgementField = "judgement";
    static constexpr std::string_view ActionField = "action";

    using Inject = Platform::DI::Args<std::shared_ptr<Generated::Factories::ByKey::IPendulumFactory>,
                                      Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<IPendulumLauncher, Platform::DI::IDisposable>;

    PendulumLauncher(std::shared_ptr<Generated::Factories::ByKey::IPendulumFactory> pendulumFactory,
                     Platform::Async::CancellationToken cancellationToken);

    Platform::Engine::EventView<std::int32_t> Changed() override { return Platform::Engine::EventView(_changed); }
    Platform::Engine::EventView<> PeriodCompleted() override { return Platform::Engine::EventView(_periodCompleted); }
    Platform::Engine::EventView<Timings::Timing> Stopped() override { return Platform::Engine::EventView(_stopped); }
    bool IsStarted() const override { return _isStarted; }
    void Stop() override;
    Platform::Engine::EventView<PendulumMode> Started() override { return Platform::Engine::EventView(_started); }
    const std::vector<Timings::TimingPercent>& PendulumTimings() const override { return _pendulumTimings; }
    PendulumMode Mode() const override { return _mode; }
    Platform::Async::Task<Timings::Timing> StartAsync(PendulumKind kind, bool hide) override;

    // Stretches the running bar's period to the kind's own period * 100 / percentage, keeping its percent.
    void SlowMotion(std::int32_t percentage) override;
    // A stretched period stays in force until the bar ends.
    void FinishSlowMotion() override {}

    Platform::Async::Task<> AwaitPerfectAsync() override { return _perfectTimingCompletionSource.GetTask(); }
    Platform::Async::Task<> AwaitFinishAsync() override;

    // The scope is gone: whoever still awaits the bar is cancelled.
    void Dispose() override;

private:
    std::int32_t GetPerfectTimingPercent() const;
    Platform::Async::Task<> AwaitPerfectTimingAsync(std::uint64_t generation);
    Platform::Async::Task<> UpdateCurrentPercentOfPeriodAsync(std::uint64_t generation);
    void UpdateCurrentPercentOfPeriod();

    std::int32_t _perfectTimingPercent = DefaultPerfectTimingPercent;
    std::shared_ptr<Generated::Factories::ByKey::IPendulumFactory> _pendulumFactory;
    std::int32_t _currentPercentOfPeriod = 0;
    float _startTime = 0.0f;
    std::shared_ptr<IPendulum> _pendulum;
    Platform::Async::CompletionSource<Timings::Timing> _resultCompletionSource;
    Platform::Async::CompletionSource<> _perfectTimingCompletionSource;
    float _periodSeconds = 0.0f;
    Platform::Engine::Event<std::int32_t> _changed;
    Platform::Engine::Event<> _periodCompleted;
    Platform::Engine::Event<Timings::Timing> _stopped;
    Platform::Engine::Event<PendulumMode> _started;
    std::vector<Timings::TimingPercent> _pendulumTimings;
    PendulumMode _mode = PendulumMode::None;
    bool _isStarted = false;
    Platform::Async::CancellationToken _cancellationToken;
    std::uint64_t _generation = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Launchers
