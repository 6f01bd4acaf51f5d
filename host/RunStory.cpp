/*
 * Builds an account of a run from its log records and reads the progress left on disk afterwards.
 * OnRecord sorts each record by channel and verb and writes what it tells into the newest episode,
 * which Current finds or creates. The counters are kept beside the episodes, and EndCurrent guards
 * the count of ended ones with a flag that the next level start clears. Records must therefore
 * arrive in the order they were logged. Describe and ReadSavedProgress use none of this state.
 */
#include "host/RunStory.h"

#include <fmt/format.h>

#include <charconv>
#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "app/episodes/managers/EpisodeManager.h"
#include "app/episodes/playthrough/Playthrough.h"
#include "app/keys/KeysProvider.h"
#include "app/progresses/storages/ProgressStorage.h"
#include "app/scenes/providers/SceneNameProvider.h"
#include "app/ui/menus/MenuOffer.h"
#include "core/utils/logs/GameLog.h"
#include "persons/fightings/Fighting.h"
#include "platform/sdk/IAnalyticsService.h"
#include "platform/text/Enum.h"

namespace Kavu::Host {
namespace {

namespace Eng = Kavu::Platform::Engine;
using Analytics = Kavu::Platform::Sdk::IAnalyticsService;
using EpisodeManager = Kavu::Brask::Application::Episodes::Managers::EpisodeManager;
using KeysProvider = Kavu::Brask::Application::Keys::KeysProvider;
using Offer = Kavu::Brask::Application::UI::Menus::MenuOffer;
using Fighting = Kavu::Brask::Gameplay::Items::Persons::Fightings::Fighting;
using SceneNames = Kavu::Brask::Scenes::Providers::SceneNameProvider;

// A missing field and an empty one both give an empty view. Callers that keep the text copy it
// into a string, since the record need not outlive the call.
std::string_view Field(const Eng::LogRecord& record, std::string_view key) {
    for (const auto& [name, value] : record.fields) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

// Text that does not start with a number, or a number too large for int, leaves the value at 0, so
// a missing field counts as 0. Reading stops at the first other character: "12x" gives 12.
int Number(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool IsGame(const Eng::LogRecord& record, std::string_view verb) {
    return record.channel == Kavu::Brask::Core::Utils::Logs::GameLog::Channel && record.verb == verb;
}

}  // namespace

// At most one branch takes a record, and one that matches none changes nothing.
void RunStory::OnRecord(const Eng::LogRecord& record) {
    if (record.channel == "sdk" && record.verb == "LogEvent") {
        const auto event = Field(record, "name");
        if (event == Analytics::EventLevelStart) {
            _episodes.push_back(Episode{});
            _episodes.back().kind = std::string(Field(record, Analytics::ParameterLevelName));
            // Cleared only here, so every later end counts for this episode once, until the next
            // level start.
            _currentEnded = false;
        } else if (event == Analytics::EventLevelUp) {
            // The check point's advance comes after its end; a boss won advances with no check point.
            Current()->advanced = true;
            // After a check point this adds nothing: the count went up by 1 there, and the flag it
            // set holds it.
            EndCurrent();
        }
    } else if (record.channel == "sdk" && record.verb == "InterstitialShowSucceeded") {
        ++_adsShown;
    } else if (record.channel == "scene" && record.verb == "Loaded") {
        _hubVisits += record.subject == SceneNames::SafeSpaceSceneName ? 1 : 0;
        _storyScenes += record.subject == SceneNames::CutsceneSceneName ? 1 : 0;
    } else if (IsGame(record, EpisodeManager::PlayerDiedVerb)) {
        // A death marks the episode but does not end it, so the count of ended episodes stays as
        // it is.
        Current()->died = true;
    } else if (IsGame(record, EpisodeManager::EpisodeEndedVerb)) {
        Current()->checkPoint = true;
        EndCurrent();
    } else if (IsGame(record, KeysProvider::DoorStateVerb)) {
        // A later door record replaces the state and both key numbers, so the description shows
        // the last one.
        Current()->door = std::string(Field(record, KeysProvider::StateField));
        Current()->savedKeys = Number(Field(record, KeysProvider::SavedField));
        Current()->requiredKeys = Number(Field(record, KeysProvider::RequiredField));
    } else if (IsGame(record, Fighting::EndedVerb)) {
        const auto outcome = Field(record, Fighting::OutcomeField);
        // An outcome other than these two counts as neither won nor lost.
        Current()->fightsWon += outcome == "PlayerWin" ? 1 : 0;
        Current()->fightsLost += outcome == "PlayerLose" ? 1 : 0;
    } else if (IsGame(record, Offer::OfferedVerb) && Field(record, Offer::MenuField) == Offer::TheEnd) {
        Current()->theEnd = true;
        // Counts each offer of the end screen, even when the episode had already ended and
        // EndCurrent adds nothing.
        ++_endScreens;
        EndCurrent();
    }
}

// The pointer goes into the vector, so it holds only until the next episode is added; callers use
// it at once and do not store it.
RunStory::Episode* RunStory::Current() {
    // What comes before any episode's start (a run given no analytics) belongs to one of no name.
    if (_episodes.empty()) {
        _episodes.push_back(Episode{});
        _episodes.back().kind = "-";
    }
    return &_episodes.back();
}

void RunStory::EndCurrent() {
    // The flag is read before it is set: a first call adds 1, a repeated one 0.
    _ended += _currentEnded ? 0 : 1;
    _currentEnded = true;
}

std::string RunStory::Describe(const Episode& episode) {
    std::string text = episode.kind + ":";
    // The colon after the kind is last only until the first part is added, which picks the
    // separator: "Easy:" becomes "Easy: died", then "Easy: died, the end screen".
    const auto add = [&](const std::string& part) { text += (text.back() == ':' ? " " : ", ") + part; };
    if (episode.fightsWon + episode.fightsLost > 0) {
        add(fmt::format("fights won {} lost {}", episode.fightsWon, episode.fightsLost));
    }
    if (episode.checkPoint) {
        add(fmt::format("check point, door {} (keys {}/{})", episode.door, episode.savedKeys, episode.requiredKeys));
    }
    if (episode.died) {
        add("died");
    }
    if (episode.advanced) {
        add("playthrough advanced");
    }
    if (episode.theEnd) {
        add("the end screen");
    }
    // The colon is still last, so no part was added.
    if (text.back() == ':') {
        add("unfinished");
    }
    return text;
}

// The result is all or nothing: one absent key or a value of the wrong type throws inside the try
// block, and the values already read are discarded with the rest.
std::optional<SavedProgress> ReadSavedProgress(const std::filesystem::path& dataDir) {
    using Storage = Kavu::Brask::Application::Progresses::Storages::ProgressStorage;
    using Playthrough = Kavu::Brask::Application::Episodes::Playthrough::Playthrough;
    // Whatever is there (a directory, a file cut short) is only reported, never a reason to fail the run.
    const auto path = dataDir / Storage::DirectoryName / Storage::FileName;
    std::error_code error;
    // With an error code given, a path that cannot be examined yields false instead of an
    // exception, which would escape here, outside the try block.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    try {
        std::ifstream file(path);
        // Ordered, so that the qualities come as the file has them.
        const auto json = nlohmann::ordered_json::parse(file);
        SavedProgress progress;
        const auto playthrough = json.at("PlaythroughProgress").at("Playthrough").get<std::int32_t>();
        progress.playthrough = Platform::Text::EnumName(static_cast<Playthrough>(playthrough));
        progress.score = json.at("ScoreProgress").at("Score").get<std::int64_t>();
        progress.savedKeys = json.at("KeysProgress").at("SavedKeys").get<std::int64_t>();
        for (const auto& [quality, upgrade] : json.at("UpgradeProgress").items()) {
            progress.upgradeLevels.emplace_back(quality, upgrade.at("Level").get<std::int64_t>());
        }
        return progress;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Kavu::Host
