#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EventLog.h"

namespace Kavu::Host {

// What a run played, told from the records as a player would tell it: each episode played in order and how it
// ended, the hub's visits and story scenes, the ads shown. It also decides when an episode has ended for the
// goal `episode-end`: at its check point, at a won boss fight that advances the playthrough, or at the end screen.
class RunStory {
public:
    struct Episode {
        std::string kind;       // the episode's kind as the game names it ("Tutorial", "Easy", ...)
        bool died = false;
        bool checkPoint = false;
        std::string door;       // the check point's door: "Unlocked", "Closed" or "Opened"
        int savedKeys = 0;
        int requiredKeys = 0;
        bool advanced = false;  // the playthrough went past this episode
        bool theEnd = false;    // the end screen was shown
        int fightsWon = 0;
        int fightsLost = 0;
    };

    // Each new record, in order.
    void OnRecord(const Platform::Engine::LogRecord& record);

    const std::vector<Episode>& Episodes() const { return _episodes; }
    int EpisodesEnded() const { return _ended; }
    int EndScreens() const { return _endScreens; }
    int HubVisits() const { return _hubVisits; }
    int StoryScenes() const { return _storyScenes; }
    int AdsShown() const { return _adsShown; }

    // One line per episode played: "Easy: check point, door Closed (keys 1/3)", "Hard: died", ...
    static std::string Describe(const Episode& episode);

private:
    Episode* Current();
    // An episode ends once, whichever of its check point, its advance and the end screen comes first.
    void EndCurrent();

    std::vector<Episode> _episodes;
    bool _currentEnded = false;
    int _ended = 0;
    int _endScreens = 0;
    int _hubVisits = 0;
    int _storyScenes = 0;
    int _adsShown = 0;
};

// The saved progress as the game wrote it, read once the run is over; empty when there is none or it does not read.
struct SavedProgress {
    std::string playthrough;  // the playthrough's name ("EasyComplete") or its number when it names none
    std::int64_t score = 0;
    std::int64_t savedKeys = 0;
    std::vector<std::pair<std::string, std::int64_t>> upgradeLevels;  // quality, level bought, in the file's order
};
std::optional<SavedProgress> ReadSavedProgress(const std::filesystem::path& dataDir);

}  // namespace Kavu::Host
