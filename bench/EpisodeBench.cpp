// Whole runs of the host's driver on the headless engine, as `brask play` makes them without output: the tutorial
// played by the automatic player from a fresh start into the hub, beside a run to the first scene. Each reports how
// many virtual seconds a second of CPU plays ("x_real_time") and the heap allocations per frame.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/CountingAllocator.h"
#include "host/Driver.h"
#include "host/HostOptions.h"

namespace {

namespace Host = Kavu::Host;

// A data directory of the run's own, gone with it.
class RunDirectory {
public:
    RunDirectory() {
        auto pattern = (std::filesystem::temp_directory_path() / "kavu-episode-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        _path = pattern;
    }
    ~RunDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    RunDirectory(const RunDirectory&) = delete;
    RunDirectory& operator=(const RunDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

void PlayRuns(benchmark::State& state, Host::Goal goal, Host::PlayMode play) {
    double virtualSeconds = 0.0;
    double cpuSeconds = 0.0;
    std::int64_t frames = 0;
    std::uint64_t allocations = 0;
    bool reached = true;
    for (auto _ : state) {
        state.PauseTiming();
        const RunDirectory directory;
        Host::HostOptions options;
        options.dataDir = directory.Path();
        options.fresh = true;
        options.seed = 7;
        options.localWallClock = false;
        options.goal = goal;
        options.play = play;
        options.logChannels = {};
        Host::Driver driver(options);
        state.ResumeTiming();

        const auto cpuStart = std::clock();
        const auto allocationsStart = Kavu::Bench::Allocations();
        const auto summary = driver.Run();
        allocations += Kavu::Bench::Allocations() - allocationsStart;
        cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        virtualSeconds += static_cast<double>(summary.endTimeUs) / 1e6;
        frames += summary.frames;
        reached = reached && summary.goalReached && summary.errorLines == 0;
    }
    if (!reached) {
        state.SkipWithError("a run did not reach its goal without an error line");
        return;
    }
    state.counters["x_real_time"] = cpuSeconds > 0.0 ? virtualSeconds / cpuSeconds : 0.0;
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

void BM_FreshStartToTheFirstScene(benchmark::State& state) {
    PlayRuns(state, {.kind = Host::GoalKind::FirstScene, .count = 1, .timeUs = 0}, Host::PlayMode::None);
}
BENCHMARK(BM_FreshStartToTheFirstScene)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TutorialPlayedPerfectlyIntoTheHub(benchmark::State& state) {
    PlayRuns(state, {.kind = Host::GoalKind::Hub, .count = 1, .timeUs = 0}, Host::PlayMode::Perfect);
}
BENCHMARK(BM_TutorialPlayedPerfectlyIntoTheHub)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
