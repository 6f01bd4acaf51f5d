/*
 * Turns the command line into host options, runs the game through the driver and makes the outcome
 * an exit code: 0 for success, 1 for a refusal or a failed run, 2 for a goal not reached in time.
 * main first lets CLI11 fill plain strings, then parses these in an order where later values
 * depend on earlier ones. Play connects the driver's records to the console and the output file,
 * then judges the summary. Errors go to standard error, each beginning with "brask: ".
 */
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/utils/logs/KavuLogger.h"
#include "host/Driver.h"
#include "host/HostOptions.h"
#include "host/OutputFile.h"

namespace {

using namespace Kavu::Host;

// Kept as text because it is both shown in the help and parsed like a value typed for --max-time.
constexpr std::string_view WholeGameMaxTime = "10800";

constexpr const char* Examples = R"(Runs the game on the headless engine in virtual time.

Examples:
  brask play --fresh --seed 7 --play auto:perfect --until end        # the whole game, to its end screen
  brask play --fresh --seed 7 --until hub --play auto:perfect        # fresh start, tutorial, then the hub
  brask play --fresh --play auto:bad --until death                  # the first trap ends the run
  brask play --fresh --seed 7 --taps 17.617s,27.917s,34.55s,49.634s,55.317s,69.468s,85.501s --until hub --out run.jsonl
                                                                    # the perfect run's taps, scripted
  brask play --menu upgrade:Health,cancel,settings:music=50 --until time:30 # the shop, then the settings
  brask play --remote Health_Player=0 --until first-scene --allow-fatal  # an unusable remote value: the fatal-error screen
)";

// One example for each option of `brask play`, shown beneath the options by `brask play --help`.
constexpr const char* PlayExamples = R"(
Examples, one for each option:
  --data-dir build/brask-data    keep the progress under build/brask-data/Progress
  --seed 7                       the engine's random seed, and the random player's
  --fps 30                       frames of 33 333 us of virtual time
  --until hub                    also first-scene, hub:2 (the second arrival), episode-end:2, death, end, time:90s
  --max-time 120                 give up (exit 2) after 120 s of virtual time
  --play auto:perfect            the automatic player: auto:perfect, auto:normal, auto:bad or auto:random; in the
                                 hub it buys every upgrade the score allows, then plays the first episode button
                                 that is not a replay, and it replays after a death
  --taps 17.617s,27.917s         a tap at each virtual time, on the tap zone armed then (not with --play)
  --menu upgrade:Health,cancel   hub choices: play, play:N, upgrade:NAME, cancel, settings:..., reset, tv
  --remote Health_Player=0       a remote value (or a JSON file): here the fatal-error screen
  --ads ready                    the fake ad network: never, ready or decline
  --log scene,game               the channels printed
  --out run.jsonl                the whole event log as JSON lines
  --realtime                     watch the run at wall-clock speed
  --fresh                        delete the progress and its backup first
  --allow-fatal                  a fatal line does not fail the run
)";

// The notes on what the game will not see of --remote; they change nothing of the run.
void WarnAboutRemote(const HostOptions& options) {
    // Without --remote there is no configuration to speak about.
    if (!options.remote) {
        return;
    }
    for (const auto& note : RemoteNotes(*options.remote)) {
        std::cerr << "brask: " << note << "\n";
    }
    // The limit is in microseconds and the delay in milliseconds, hence the division: 600 000 000
    // us is 600 000 ms, so a delay of 600 000 is noted and one of 599 999 is not. A cached
    // configuration is left out of this note.
    if (options.remote->origin != Kavu::Platform::Sdk::ConfigOrigin::Cached &&
        options.remote->delayMs >= options.maxTimeUs / 1000) {
        std::cerr << "brask: --remote delayMs=" << options.remote->delayMs
                  << ": the answer would come after the end of the run; the game goes on without it\n";
    }
}

// The order of the checks after the run decides which failure is reported, as the first that
// applies returns. Exceptions from the driver or the output file pass through to main.
int Play(const HostOptions& options) {
    WarnAboutRemote(options);
    // Opened once the data directory is locked, and before the driver deletes anything for --fresh.
    std::unique_ptr<OutputFile> out;
    // The callback holds a reference to the file pointer, which is declared before the driver and
    // so is destroyed after it. A refused path throws out of the callback.
    Driver driver(options, [&](const std::filesystem::path& dataDir) {
        if (options.out) {
            out = std::make_unique<OutputFile>(*options.out, dataDir);
        }
    });
    // A set, since the lookup is made for every record, and a channel named twice counts once.
    const std::set<std::string> channels(options.logChannels.begin(), options.logChannels.end());
    driver.OnRecord([&](const Kavu::Platform::Engine::LogRecord& record) {
        // The "log" channel is printed whatever --log names.
        if (channels.count(record.channel) != 0 || record.channel == "log") {
            std::cout << record.Text() << "\n";
        }
        if (out) {
            // Outside the channel test above: the file receives the records the console leaves out
            // too.
            out->WriteLine(record.Json());
        }
    });
    const auto summary = driver.Run();
    PrintSummary(std::cout, options, summary);
    // This writes what is still buffered and also reports a write that failed earlier in the run.
    // It comes before the other checks, so an incomplete file gives 1 even when the goal was
    // reached.
    if (out && !out->Flush()) {
        std::cerr << "brask: cannot write " << options.out->string() << "\n";
        return 1;
    }
    // A refused menu choice gives 1 before error lines or the goal are looked at.
    if (!summary.menuRefusal.empty()) {
        std::cerr << "brask: " << summary.menuRefusal << "\n";
        return 1;
    }
    // Counted apart because --allow-fatal excuses fatal lines only. With the flag, two fatal lines
    // alone pass this check; two fatal lines and one other problem do not.
    int nonFatalErrors = 0;
    for (const auto& line : summary.problems) {
        if (!Kavu::Brask::Core::Utils::Logs::KavuLogger::IsFatal(line)) {
            ++nonFatalErrors;
        }
    }
    if (nonFatalErrors > 0 || (summary.fatalLines > 0 && !options.allowFatal)) {
        // As the summary counts them: a fatal line is an error line too.
        std::cerr << "brask: the run wrote " << summary.errorLines << " error line(s), " << summary.fatalLines
                  << " of them fatal" << (nonFatalErrors == 0 ? " (--allow-fatal lets a run with only those pass)" : "")
                  << "\n";
        return 1;
    }
    // Checked last, so 2 means that none of the failures above occurred and only the goal is
    // missing.
    if (!summary.goalReached) {
        std::cerr << "brask: the goal was not reached within the time limit\n";
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(Examples, "brask");
    // One line, as every other refusal of the host's: no hint to run --help beneath it.
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "brask: " + std::string(error.what()) + "\n"; });
    // Without a subcommand the parse fails, so the code after it can count on "play" having been
    // given.
    app.require_subcommand(1);
    auto* play = app.add_subcommand("play", "play the game until a goal");
    play->footer(PlayExamples);

    // Its own defaults for the data directory, the seed and the frame rate become the defaults
    // shown in the help. The strings below hold options that need a parser of the host's, run once
    // the whole command line is known.
    HostOptions options;
    std::string until = "hub";
    std::string maxTime = "600";
    std::string playMode;
    std::string taps;
    std::string menu;
    std::string remote;
    std::string ads = "never";
    std::string log = "scene,sdk,file";
    std::string outFile;
    std::string dataDir = options.dataDir.string();
    std::string seed = std::to_string(options.seed);

    play->add_option("--data-dir", dataDir, "the persistent data directory")->capture_default_str();
    play->add_option("--seed", seed, "random seed")->capture_default_str();
    play->add_option("--fps", options.fps, "frames per second of virtual time")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000));
    play->add_option("--until", until,
                     "goal: first-scene | hub[:n] | episode-end[:n] | death[:n] | end[:n] | time:S")
        ->capture_default_str();
    // The option is kept so that its count can later tell a limit typed by the user from the
    // default text.
    auto* maxTimeOption = play->add_option(
        "--max-time", maxTime, "seconds of virtual time before giving up (" + std::string(WholeGameMaxTime) +
                                   " with --until end)");
    maxTimeOption->capture_default_str();
    auto* playOption =
        play->add_option("--play", playMode, "automatic player: auto:perfect | auto:normal | auto:bad | auto:random");
    // Giving both --taps and --play is a parse error, so the two assignments to options.play below
    // never compete.
    play->add_option("--taps", taps, "taps at scripted times, e.g. 3.2s,5.0s")->excludes(playOption);
    play->add_option("--menu", menu,
                     "hub choices in order: play | play:N | upgrade:NAME | cancel | settings:music=N,sfx=N | reset | "
                     "tv");
    play->add_option(
        "--remote", remote,
        "remote configuration: a JSON file or KEY=VALUE,... (origin, delayMs, fail, failInitialize, failSignIn)");
    play->add_option("--ads", ads, "the fake ad network: never | ready | decline")->capture_default_str();
    play->add_option("--log", log, "channels printed")->capture_default_str();
    play->add_option("--out", outFile,
                     "write the whole event log as JSON lines (a regular file or a new name, outside the data "
                     "directory)");
    play->add_flag("--realtime", options.realtime, "sleep to wall time between frames");
    play->add_flag("--fresh", options.fresh, "delete the progress file and its backup first");
    play->add_flag("--allow-fatal", options.allowFatal, "a fatal line does not fail the run");

    try {
        // A request for help also leaves by an exception, so nothing after this line runs for it.
        app.parse(argc, argv);
        options.dataDir = dataDir;
        options.seed = ParseSeed(seed);
        // Parsed before the time limit, whose default depends on the goal.
        options.goal = ParseGoal(until);
        // The whole game takes an automatic player many tries of its episodes: longer than any other goal.
        const bool wholeGame = options.goal.kind == GoalKind::End && maxTimeOption->count() == 0;
        // "--until end" alone gives 10800 seconds, "--until end --max-time 120" gives 120, and
        // "--until hub" alone gives 600.
        options.maxTimeUs = ParseMaxTime(wholeGame ? std::string(WholeGameMaxTime) : maxTime);
        // An empty text leaves the default mode of the options in place.
        if (!playMode.empty()) {
            options.play = ParsePlay(playMode);
        }
        if (!taps.empty()) {
            options.play = PlayMode::Taps;
            // The limit must already be set, as the taps are parsed against it.
            options.tapsUs = ParseTapsWithin(taps, options.maxTimeUs);
        }
        options.menu = SplitList(menu);
        // Left unset when the option is absent, which is what WarnAboutRemote tests.
        if (!remote.empty()) {
            options.remote = ParseRemote(remote);
        }
        options.ads = ParseAds(ads);
        options.logChannels = SplitList(log);
        // Only the path is stored; it is checked and opened later, from the driver's callback in
        // Play.
        if (!outFile.empty()) {
            options.out = outFile;
        }
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the message and returns 0 for help but various other codes for errors.
        // Those become 1, so that 2 keeps its single meaning of a goal not reached.
        return app.exit(error) == 0 ? 0 : 1;
    } catch (const std::invalid_argument& error) {
        std::cerr << "brask: " << error.what() << "\n";
        return 1;
    }
    // A separate block, because the options are complete here: what is caught below comes from the
    // run itself, a refused output file for example.
    try {
        return Play(options);
    } catch (const std::exception& error) {
        std::cerr << "brask: " << error.what() << "\n";
        return 1;
    }
}
