// Whole runs of the host's driver on the headless engine, as `brask play` makes them without output: a run to the
// first scene, and each episode of the playthrough played by the perfect automatic player through the hub until it
// is back at the hub, from the saved progress the playthrough before it leaves (the golden runs' starts). Each
// reports how many virtual seconds a second of CPU plays ("x_real_time") and the heap allocations per frame, over
// the whole run and over its frames one by one; a second family measures the busiest frame of each episode: the
// frame with the most live path items, persons among them.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "gameplay/items/installations/PathItemScope.h"
#include "gameplay/positioning/PathFollowerScope.h"
#include "host/Driver.h"
#include "host/HostOptions.h"
#include "platform/engine/HeadlessEngine.h"

namespace {

namespace Host = Kavu::Host;
namespace Eng = Kavu::Platform::Engine;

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

// One run: where it starts (a fresh start, or a saved playthrough with its score), how the hub is answered and
// where it ends. The menu is always given, so that a run does not depend on what the automatic player picks by
// itself.
struct Episode {
    const char* name;
    std::optional<int> playthrough;  // none: a fresh start
    std::vector<std::string> menu;
    Host::Goal goal;
    Host::PlayMode play = Host::PlayMode::Perfect;
    std::int64_t maxTimeUs = 600LL * 1000000;
};

constexpr int SavedScore = 900;

const std::vector<Episode>& Playthrough() {
    static const std::vector<Episode> episodes{
        {.name = "Tutorial", .playthrough = std::nullopt, .menu = {}, .goal = {.kind = Host::GoalKind::Hub}},
        {.name = "Easy", .playthrough = 10, .menu = {"play"}, .goal = {.kind = Host::GoalKind::Hub, .count = 2}},
        {.name = "Hard", .playthrough = 20, .menu = {"play"}, .goal = {.kind = Host::GoalKind::Hub, .count = 2}},
        {.name = "Scorpion", .playthrough = 40, .menu = {"play:3"}, .goal = {.kind = Host::GoalKind::Hub, .count = 2}},
        {.name = "Giant",
         .playthrough = 50,
         .menu = {"play:3"},
         .goal = {.kind = Host::GoalKind::Hub, .count = 2},
         .maxTimeUs = 900LL * 1000000},
    };
    return episodes;
}

// The progress the playthrough before the episode saves: its playthrough and score, upgrades and volumes fresh.
void WriteProgress(const std::filesystem::path& dataDir, int playthrough) {
    std::filesystem::create_directories(dataDir / "Progress");
    std::ofstream file(dataDir / "Progress" / "progress.json", std::ios::binary);
    file << R"({"AudioSettingsProgress":{"MusicVolume":100,"SoundVolume":100},"KeysProgress":{"SavedKeys":0},)"
         << R"("PlaythroughProgress":{"Playthrough":)" << playthrough << R"(,"TeleportKind":0},)"
         << R"("UpgradeProgress":{"Health":{"Value":80,"Level":0},"DamagePerHit":{"Value":33,"Level":0},)"
         << R"("Reaction":{"Value":1,"Level":0}},"ScoreProgress":{"Score":)" << SavedScore << "}}";
    if (!file) {
        std::abort();
    }
}

Host::HostOptions OptionsFor(const Episode& episode, const std::filesystem::path& dataDir) {
    Host::HostOptions options;
    options.dataDir = dataDir;
    options.fresh = !episode.playthrough.has_value();
    if (episode.playthrough) {
        WriteProgress(dataDir, *episode.playthrough);
    }
    options.seed = 7;
    options.localWallClock = false;
    options.goal = episode.goal;
    options.play = episode.play;
    options.menu = episode.menu;
    options.maxTimeUs = episode.maxTimeUs;
    options.logChannels = {};
    return options;
}

// What a frame-by-frame watch of one run saw: each frame's allocations (from the end of the previous frame's
// animation phase to the end of its own), and optionally each frame's wall time over the same span.
struct FrameWatch {
    std::vector<std::uint32_t> allocations;
    std::vector<double> microseconds;
};

// Adds a hook at the end of each frame's late phase that records into `watch`; the hook allocates nothing once
// the vectors have room.
void Watch(Eng::HeadlessEngine& engine, FrameWatch& watch, bool timed) {
    watch.allocations.reserve(200000);
    if (timed) {
        watch.microseconds.reserve(200000);
    }
    struct Last {
        std::uint64_t allocations = Kavu::Bench::Allocations();
        std::chrono::steady_clock::time_point time = std::chrono::steady_clock::now();
    };
    engine.AddPhaseHook(Eng::FramePhase::Late, [&watch, timed, last = Last{}]() mutable {
        const auto now = timed ? std::chrono::steady_clock::now() : last.time;
        const auto allocations = Kavu::Bench::Allocations();
        watch.allocations.push_back(static_cast<std::uint32_t>(allocations - last.allocations));
        if (timed) {
            watch.microseconds.push_back(std::chrono::duration<double, std::micro>(now - last.time).count());
        }
        last.allocations = Kavu::Bench::Allocations();
        last.time = timed ? std::chrono::steady_clock::now() : now;
    });
}

struct Totals {
    double virtualSeconds = 0.0;
    double cpuSeconds = 0.0;
    std::int64_t frames = 0;
    std::uint64_t allocations = 0;
    std::int64_t allocatingFrames = 0;
    std::vector<std::uint32_t> frameAllocations;
    bool reached = true;
};

// Plays the episode once into `totals`, with its frames watched when `watched`.
void PlayOnce(const Episode& episode, Totals& totals, bool watched) {
    const RunDirectory directory;
    Host::Driver driver(OptionsFor(episode, directory.Path()));
    FrameWatch watch;
    if (watched) {
        Watch(driver.Engine(), watch, false);
    }
    const auto cpuStart = std::clock();
    const auto allocationsStart = Kavu::Bench::Allocations();
    const auto summary = driver.Run();
    totals.allocations += Kavu::Bench::Allocations() - allocationsStart;
    totals.cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    totals.virtualSeconds += static_cast<double>(summary.endTimeUs) / 1e6;
    totals.frames += summary.frames;
    totals.reached = totals.reached && summary.goalReached && summary.errorLines == 0;
    for (const auto count : watch.allocations) {
        totals.allocatingFrames += count > 0 ? 1 : 0;
        totals.frameAllocations.push_back(count);
    }
}

void Report(benchmark::State& state, Totals& totals) {
    if (!totals.reached) {
        state.SkipWithError("a run did not reach its goal without an error line");
        return;
    }
    const auto frames = static_cast<double>(std::max<std::int64_t>(totals.frames, 1));
    state.counters["x_real_time"] = totals.cpuSeconds > 0.0 ? totals.virtualSeconds / totals.cpuSeconds : 0.0;
    state.counters["frames"] = benchmark::Counter(static_cast<double>(totals.frames), benchmark::Counter::kAvgIterations);
    state.counters["allocs/frame"] = static_cast<double>(totals.allocations) / frames;
    if (!totals.frameAllocations.empty()) {
        // Loading, spawning and the hub's menus allocate in bursts; the median frame is a steady one.
        auto& counts = totals.frameAllocations;
        const auto middle = counts.begin() + static_cast<std::ptrdiff_t>(counts.size() / 2);
        std::nth_element(counts.begin(), middle, counts.end());
        state.counters["allocs/median_frame"] = static_cast<double>(*middle);
        state.counters["allocating_frames_%"] =
            100.0 * static_cast<double>(totals.allocatingFrames) / static_cast<double>(counts.size());
    }
}

void PlayRuns(benchmark::State& state, const std::vector<const Episode*>& episodes, bool watched) {
    Totals totals;
    for (auto _ : state) {
        for (const auto* episode : episodes) {
            PlayOnce(*episode, totals, watched);
        }
    }
    Report(state, totals);
}

const Episode& Named(const char* name) {
    for (const auto& episode : Playthrough()) {
        if (std::string(episode.name) == name) {
            return episode;
        }
    }
    std::abort();
}

void BM_FreshStartToTheFirstScene(benchmark::State& state) {
    static const Episode toFirstScene{.name = "FirstScene",
                                      .playthrough = std::nullopt,
                                      .menu = {},
                                      .goal = {.kind = Host::GoalKind::FirstScene},
                                      .play = Host::PlayMode::None};
    PlayRuns(state, {&toFirstScene}, false);
}
BENCHMARK(BM_FreshStartToTheFirstScene)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole-run figures without the frame watch's hook, beside the run with it (below).
void BM_TutorialPlayedPerfectlyIntoTheHub(benchmark::State& state) {
    PlayRuns(state, {&Named("Tutorial")}, false);
}
BENCHMARK(BM_TutorialPlayedPerfectlyIntoTheHub)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each episode with its frames watched for allocations; the hook's cost is a few nanoseconds a frame.
void BM_Episode(benchmark::State& state) {
    const auto& episode = Playthrough()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(episode.name);
    PlayRuns(state, {&episode}, true);
}
BENCHMARK(BM_Episode)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

// The playthrough's five episodes one after another: the figures of the whole.
void BM_AllEpisodes(benchmark::State& state) {
    std::vector<const Episode*> episodes;
    for (const auto& episode : Playthrough()) {
        episodes.push_back(&episode);
    }
    PlayRuns(state, episodes, true);
}
BENCHMARK(BM_AllEpisodes)->Unit(benchmark::kMillisecond)->Iterations(2);

// The whole game from a fresh start to its end screen, the hub answered by the automatic player's own rule (its
// shopping and its choice of the newest episode), as `tools/run.sh` plays it: every try of every episode.
void BM_WholeGame(benchmark::State& state) {
    static const Episode wholeGame{.name = "WholeGame",
                                   .playthrough = std::nullopt,
                                   .menu = {},
                                   .goal = {.kind = Host::GoalKind::End},
                                   .maxTimeUs = 10800LL * 1000000};
    PlayRuns(state, {&wholeGame}, true);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond)->Iterations(1);

// Live path items (persons among them) and live persons at the end of each frame of one run.
struct Crowd {
    std::int64_t frame = 0;
    int items = 0;
    int persons = 0;
};

// Counting walks lists that the engine makes for the counted kinds, so the busiest frame is found in a run of its
// own and measured in others that count nothing: the runs are the same frame for frame.
Crowd FindBusiestFrame(const Episode& episode) {
    namespace Gameplay = Kavu::Brask::Gameplay;
    const RunDirectory directory;
    Host::Driver driver(OptionsFor(episode, directory.Path()));
    auto& engine = driver.Engine();
    Crowd busiest;
    engine.AddPhaseHook(Eng::FramePhase::Late, [&engine, &busiest] {
        const auto live = [](const auto& component) { return component.IsStarted() && component.IsActiveAndEnabled(); };
        Crowd now{.frame = engine.Frame()};
        engine.ComponentIndex().Of<Gameplay::Items::Installations::PathItemScope>()
            .ForEach<Gameplay::Items::Installations::PathItemScope>(
                [&](const auto& scope) { now.items += live(scope) ? 1 : 0; });
        engine.ComponentIndex().Of<Gameplay::PathFollowerScope>().ForEach<Gameplay::PathFollowerScope>(
            [&](const auto& scope) { now.persons += live(scope) ? 1 : 0; });
        if (now.items + now.persons > busiest.items + busiest.persons) {
            busiest = now;
        }
    });
    const auto summary = driver.Run();
    if (!summary.goalReached) {
        std::abort();
    }
    return busiest;
}

// The busiest frame's cost: the least of its wall time over the runs (the machine is shared; a frame is too short
// to time by CPU clock), beside the median frame of the second around it and of the whole run.
void BM_BusiestFrame(benchmark::State& state) {
    const auto& episode = Playthrough()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(episode.name);
    const Crowd busiest = FindBusiestFrame(episode);
    const auto index = static_cast<std::size_t>(busiest.frame - 1);
    constexpr std::size_t Window = 30;
    double best = 1e300;
    double nearBest = 1e300;
    double medianBest = 1e300;
    std::uint32_t allocations = 0;
    for (auto _ : state) {
        const RunDirectory directory;
        Host::Driver driver(OptionsFor(episode, directory.Path()));
        FrameWatch watch;
        Watch(driver.Engine(), watch, true);
        driver.Run();
        if (index >= watch.microseconds.size()) {
            state.SkipWithError("the timed run ended before the busiest frame");
            return;
        }
        best = std::min(best, watch.microseconds[index]);
        allocations = watch.allocations[index];
        const auto from = watch.microseconds.begin() + static_cast<std::ptrdiff_t>(index - std::min(index, Window));
        const auto to = watch.microseconds.begin() +
                        static_cast<std::ptrdiff_t>(std::min(index + Window + 1, watch.microseconds.size()));
        std::vector<double> near(from, to);
        std::nth_element(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(near.size() / 2), near.end());
        nearBest = std::min(nearBest, near[near.size() / 2]);
        auto& all = watch.microseconds;
        std::nth_element(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(all.size() / 2), all.end());
        medianBest = std::min(medianBest, all[all.size() / 2]);
    }
    state.counters["frame"] = static_cast<double>(busiest.frame);
    state.counters["path_items"] = busiest.items;
    state.counters["persons"] = busiest.persons;
    state.counters["busiest_us"] = best;
    state.counters["busiest_allocs"] = allocations;
    state.counters["median_us_near"] = nearBest;
    state.counters["median_us_run"] = medianBest;
}
BENCHMARK(BM_BusiestFrame)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
