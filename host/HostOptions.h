#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Kavu::Host {

enum class GoalKind { FirstScene, Hub, EpisodeEnd, Death, Time };

struct Goal {
    GoalKind kind = GoalKind::Hub;
    int count = 1;                 // episode-end:n, death:n
    std::int64_t timeUs = 0;       // time:S
};

enum class PlayMode { None, Perfect, Normal, Bad, Random, Taps };

enum class AdsMode { Never, Ready, Decline };

// The scripted answer of the fake remote-configuration service.
struct RemoteScript {
    std::string origin = "Remote";
    std::map<std::string, std::int64_t> values;
    std::int64_t delayMs = 0;
    bool fail = false;
};

struct HostOptions {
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

    std::int64_t StepUs() const;
};

// Each parser throws std::invalid_argument with a message that names the bad text.
Goal ParseGoal(const std::string& text);
PlayMode ParsePlay(const std::string& text);
AdsMode ParseAds(const std::string& text);
std::vector<std::int64_t> ParseTaps(const std::string& text);
std::vector<std::string> SplitList(const std::string& text);
// A file of JSON ({"origin": ..., "delayMs": ..., "fail": ..., "values": {...}}) or an inline list
// "Health_Player=0,origin=Cached,delayMs=500".
RemoteScript ParseRemote(const std::string& text);

}  // namespace Kavu::Host
