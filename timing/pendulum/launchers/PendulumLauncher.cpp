/*
 * Runs a timing bar from its start to its judgement on the engine's game time. StartAsync creates
 * the bar, resets the shared state and launches two loops: one measures and raises the percent,
 * the other watches for the perfect percent. Stop, called from outside or by the measuring loop at
 * 100 or more, judges the last measured percent and completes the task that StartAsync returned.
 */
#include "timing/pendulum/launchers/PendulumLauncher.h"

#include <utility>

#include "core/utils/Argument.h"
#include "core/utils/logs/GameLog.h"
#include "platform/async/Waits.h"
#include "platform/engine/Time.h"
#include "platform/text/Enum.h"
#include "platform/text/NumberText.h"
#include "timing/pendulum/timings/TimingZonesText.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Launchers {

namespace Async = Platform::Async;
using Platform::Engine::Time;
using Timings::Timing;

namespace {

// Awaits the result and drops the judgement, for waiters that need only the moment.
Async::Task<> WithoutResult(Async::Task<Timing> result) {
    co_await result;
}

void RecordBar(std::string_view verb, Platform::Engine::LogFields fields) {
    Core::Utils::Logs::GameLog::Record(std::string(PendulumLauncher::Subject), verb, std::move(fields));
}

std::string BarField(std::string_view name) {
    return std::string(name);
}

}  // namespace

PendulumLauncher::PendulumLauncher(std::shared_ptr<Generated::Factories::ByKey::IPendulumFactory> pendulumFactory,
                                   Async::CancellationToken cancellationToken)
    : _pendulumFactory(std::move(pendulumFactory)), _cancellationToken(std::move(cancellationToken)) {}

Async::Task<Timing> PendulumLauncher::StartAsync(PendulumKind kind, bool hide) {
    // The bar first: a kind without one throws while the running bar, if any, is still intact.
    auto pendulum = _pendulumFactory->Create(kind);
    const std::uint64_t generation = ++_generation;
    _mode = hide ? PendulumMode::Invisible : PendulumMode::Visible;
    _resultCompletionSource = Async::CompletionSource<Timing>();
    _pendulum = std::move(pendulum);
    _startTime = Time::GameTime();
    _periodSeconds = _pendulum->PeriodSeconds();
    _isStarted = true;
    // A replaced bar's percent must not reach the new bar's perfect watch before the first update.
    _currentPercentOfPeriod = 0;
    _pendulumTimings = _pendulum->Get();
    _perfectTimingPercent = GetPerfectTimingPercent();
    // Taken before Started is raised: a subscriber may start another bar and so replace the
    // member, yet this call must return its own bar's task.
    auto result = _resultCompletionSource.GetTask();
    RecordBar(ShownVerb, {{BarField(KindField), Platform::Text::EnumName(kind)},
                          {BarField(ModeField), Platform::Text::EnumName(_mode)},
                          {BarField(PeriodField), Platform::Text::FormatFloat(_periodSeconds)},
                          {BarField(ZonesField), Timings::ZonesText(_pendulumTimings)}});
    _started.Raise(_mode);
    // If a Started subscriber began another bar, that call has set up its own loops, and going on
    // here would replace its perfect source.
    if (generation == _generation) {
        _perfectTimingCompletionSource = Async::CompletionSource<>();
        AwaitPerfectTimingAsync(generation).Forget();
        UpdateCurrentPercentOfPeriodAsync(generation).Forget();
    }
    return result;
}

void PendulumLauncher::Stop() {
    // Covers only a stop before the first start. The bar is kept after it ends, so IsStarted is
    // what tells whether one is running.
    if (!_pendulum) {
        return;
    }
    // Cleared first, so that reactions to the event and results below see the bar as ended.
    _isStarted = false;
    const auto result = _pendulum->GetTiming(_currentPercentOfPeriod);
    // The sources of this bar: a reaction that starts the next bar from a continuation below replaces the
    // members, and that bar keeps its own sources and percent.
    auto resultSource = _resultCompletionSource;
    auto perfectSource = _perfectTimingCompletionSource;
    RecordBar(JudgedVerb, {{BarField(JudgementField), Platform::Text::EnumName(result.UI())},
                           {BarField(ActionField), Platform::Text::EnumName(result.Action())},
                           {BarField(PercentField), std::to_string(_currentPercentOfPeriod)}});
    // Reset after the percent is judged and recorded but before the event, because a Stopped
    // subscriber may start a bar that needs its own percent.
    _currentPercentOfPeriod = 0;
    _stopped.Raise(result.UI());
    resultSource.TrySetResult(result.Action());
    // Releases those still waiting for the perfect moment of a bar stopped early. The signal may
    // already be complete, hence the Try form.
    perfectSource.TrySetResult();
}

void PendulumLauncher::SlowMotion(std::int32_t percentage) {
    Core::Utils::Argument::IsGreaterThanZero(percentage, "percentage");
    if (!_pendulum) {
        return;
    }
    // Computed from the kind's own period, so repeated calls do not compound. Percentage 50 turns
    // 1 second into 2; at percent 40 the start then moves to 0.8 seconds ago, and the next update
    // goes on from 40.
    _periodSeconds = _pendulum->PeriodSeconds() * 100.0f / static_cast<float>(percentage);
    _startTime = Time::GameTime() - _periodSeconds * static_cast<float>(_currentPercentOfPeriod) / 100.0f;
    // With no bar running the two values above have no effect, as the next start sets both anew.
    if (!_isStarted) {
        return;
    }
    RecordBar(SlowedVerb, {{BarField(PercentageField), std::to_string(percentage)},
                           {BarField(PeriodField), Platform::Text::FormatFloat(_periodSeconds)},
                           {BarField(PercentField), std::to_string(_currentPercentOfPeriod)}});
}

Async::Task<> PendulumLauncher::AwaitFinishAsync() {
    return WithoutResult(_resultCompletionSource.GetTask());
}

void PendulumLauncher::Dispose() {
    _resultCompletionSource.TrySetCanceled();
    _perfectTimingCompletionSource.TrySetCanceled();
}

std::int32_t PendulumLauncher::GetPerfectTimingPercent() const {
    // With fewer than two zones there is no entry before the last, and the unsigned subtraction
    // below could wrap around.
    if (_pendulumTimings.size() < 2) {
        return DefaultPerfectTimingPercent;
    }
    // The last zone begins where the one before it ends: entries with percents 40, 80 and 100 give
    // 80.
    return _pendulumTimings[_pendulumTimings.size() - 2].Percent();
}

Async::Task<> PendulumLauncher::AwaitPerfectTimingAsync(std::uint64_t generation) {
    // Polls the percent written by the measuring loop, so the signal may come a tick after the
    // perfect percent is reached.
    while (_currentPercentOfPeriod < _perfectTimingPercent) {
        co_await Async::Delay(UpdateDelayMilliseconds, _cancellationToken);
        // A stop completed the signal first, or a later start replaced it.
        if (generation != _generation || _perfectTimingCompletionSource.IsCompleted()) {
            co_return;
        }
    }
    _perfectTimingCompletionSource.TrySetResult();
}

Async::Task<> PendulumLauncher::UpdateCurrentPercentOfPeriodAsync(std::uint64_t generation) {
    // Both checks are needed: after a stop and a restart within one delay _isStarted is true
    // again, and only the generation tells the old loop that the bar is not its own.
    while (_isStarted && generation == _generation) {
        UpdateCurrentPercentOfPeriod();
        co_await Async::Delay(UpdateDelayMilliseconds, _cancellationToken);
    }
}

void PendulumLauncher::UpdateCurrentPercentOfPeriod() {
    const float elapsed = Time::GameTime() - _startTime;
    // The fraction is cut off: 0.459 of 1 second gives 45. Exactly the full period gives 100, and
    // any overrun gives 101 however late the tick; both end the bar below.
    const std::int32_t percent =
        elapsed > _periodSeconds ? 101 : static_cast<std::int32_t>(elapsed / _periodSeconds * 100.0f);
    _currentPercentOfPeriod = percent;
    _changed.Raise(percent);
    // Read again: a subscriber may have stopped the bar, which sets it to 0.
    if (_currentPercentOfPeriod >= 100) {
        Stop();
        // A reaction to the stop may already have started the next bar when this is raised.
        _periodCompleted.Raise();
    }
}

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Launchers
