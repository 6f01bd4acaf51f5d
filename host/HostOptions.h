#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/IRemoteConfigService.h"

namespace Kavu::Host {

enum class GoalKind { FirstScene, Hub, EpisodeEnd, Death, End, Time };

struct Goal {
    GoalKind kind = GoalKind::Hub;
    int count = 1;            // hub:n (the n-th arrival at the hub's main menu), episode-end:n, death:n, end:n
    std::int64_t timeUs = 0;  // time:S
};

enum class PlayMode { None, Perfect, Normal, Bad, Random, Taps };

enum class AdsMode { Never, Ready, Decline };

// The scripted answer of the fake remote-configuration service.
struct RemoteScript {
    Platform::Sdk::ConfigOrigin origin = Platform::Sdk::ConfigOrigin::Remote;
    // As the service holds them, as text: one that is not a 32-bit integer reads as missing in the game.
    std::map<std::string, std::string> values;
    std::int64_t delayMs = 0;
    bool fail = false;            // the fetch's answer reports a failure
    bool failInitialize = false;  // an offline start: the service's initialisation fails
    bool failSignIn = false;      // an offline start: the anonymous sign-in fails
};

struct HostOptions {
    // Limits of the host's input. A time (--max-time, --until time:S, --taps) of at most a billion seconds keeps
    // every sum of virtual time far inside its 64-bit count of microseconds.
    static constexpr double MaxSeconds = 1e9;
    static constexpr std::size_t RemoteFileMaxBytes = 1024 * 1024;

    std::filesystem::path dataDir = "brask-data";
    std::uint64_t seed = 1;
    int fps = 60;
    Goal goal;
    std::int64_t maxTimeUs = 600LL * 1000000;
    PlayMode play = PlayMode::None;
    std::vector<std::int64_t> tapsUs;
    std::vector<std::string> menu;
    std::optional<RemoteScript> remote;
    AdsMode ads = AdsMode::Never;
    std::vector<std::string> logChannels = {"scene", "sdk", "file"};
    std::optional<std::filesystem::path> out;
    bool realtime = false;
    bool fresh = false;
    bool allowFatal = false;
    // The log's time of day: the machine's clock in the host, noon in tests.
    bool localWallClock = true;

    std::int64_t StepUs() const;
};

// Each parser throws std::invalid_argument with a message that names the bad text.
Goal ParseGoal(const std::string& text);
std::int64_t ParseMaxTime(const std::string& text);
std::uint64_t ParseSeed(const std::string& text);
PlayMode ParsePlay(const std::string& text);
AdsMode ParseAds(const std::string& text);
std::vector<std::int64_t> ParseTaps(const std::string& text);
// As ParseTaps, and a tap after the end of the run (beyond `maxTimeUs`) is refused too.
std::vector<std::int64_t> ParseTapsWithin(const std::string& text, std::int64_t maxTimeUs);
std::vector<std::string> SplitList(const std::string& text);
// A file of JSON ({"origin": ..., "delayMs": ..., "fail": ..., "failInitialize": ..., "failSignIn": ...,
// "values": {...}}) or an inline list "Health_Player=0,origin=Cached,delayMs=500". A file must be a regular file of
// at most RemoteFileMaxBytes.
RemoteScript ParseRemote(const std::string& text);
RemoteScript ParseRemoteList(std::string_view text);
RemoteScript ParseRemoteJson(std::string_view json, const std::string& fileName);
// The text of a regular file of at most `maxBytes`; nothing when no file stands at the path.
std::optional<std::string> ReadRemoteFile(const std::string& path, std::size_t maxBytes);
// One line for each value the game will read as missing.
std::vector<std::string> RemoteNotes(const RemoteScript& script);

}  // namespace Kavu::Host
