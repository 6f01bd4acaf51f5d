#include "app/progresses/storages/ProgressFile.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/upgrades/upgradables/values/UpgradeValue.h"

namespace Kavu::Brask::Application::Progresses::Storages {

namespace {

using Json = nlohmann::ordered_json;
using Application::Episodes::Playthrough::Playthrough;
using Application::Episodes::Playthrough::TeleportKind;
using Application::Upgrades::Upgradables::Values::UpgradeValue;

Json UpgradeObject(const UpgradeValue& value) {
    Json object = Json::object();
    object["Value"] = value.Value();
    object["Level"] = value.Level();
    return object;
}

const UpgradeValue& Present(const std::shared_ptr<UpgradeValue>& value, std::string_view name) {
    if (!value) {
        throw ProgressFileError("upgrade value " + std::string(name) + " is absent");
    }
    return *value;
}

// nlohmann keeps non-negative numbers unsigned, so both kinds are read before the 32-bit range check.
std::int32_t ReadInt32(const Json& value, const std::string& where) {
    if (!value.is_number_integer()) {
        throw ProgressFileError(where + " is not an integer");
    }
    std::int64_t number = 0;
    if (value.is_number_unsigned()) {
        const auto unsignedNumber = value.get<std::uint64_t>();
        if (unsignedNumber > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            throw ProgressFileError(where + " is out of range (" + std::to_string(unsignedNumber) + ")");
        }
        number = static_cast<std::int64_t>(unsignedNumber);
    } else {
        number = value.get<std::int64_t>();
    }
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
        throw ProgressFileError(where + " is out of range (" + std::to_string(number) + ")");
    }
    return static_cast<std::int32_t>(number);
}

// A missing member leaves 0, as the game has always read it.
std::int32_t ReadMember(const Json& object, const char* name, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return 0;
    }
    return ReadInt32(*found, where + "." + name);
}

const Json* FindObject(const Json& object, const char* name, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return nullptr;
    }
    if (!found->is_object()) {
        throw ProgressFileError(where + name + " is not an object");
    }
    return &*found;
}

// Member by member onto an existing value, so a trailing object changes only what it names.
void ApplyUpgrade(const Json& object, UpgradeValue& value, const std::string& where) {
    if (const auto found = object.find("Value"); found != object.end()) {
        value.SetValue(ReadInt32(*found, where + ".Value"));
    }
    if (const auto found = object.find("Level"); found != object.end()) {
        value.SetLevel(ReadInt32(*found, where + ".Level"));
    }
}

std::shared_ptr<UpgradeValue> ReadUpgrade(const Json* object, const std::shared_ptr<UpgradeValue>& fresh,
                                          const std::string& where) {
    if (object == nullptr) {
        const auto& freshValue = Present(fresh, where);
        auto value = std::make_shared<UpgradeValue>(freshValue.Value());
        value->SetLevel(freshValue.Level());
        return value;
    }
    auto value = std::make_shared<UpgradeValue>(0);
    ApplyUpgrade(*object, *value, where);
    return value;
}

}  // namespace

std::string ProgressFile::Write(const IGameProgress& progress) {
    const auto& health = Present(progress.Health(), "Health");
    const auto& damagePerHit = Present(progress.DamagePerHit(), "DamagePerHit");
    const auto& reaction = Present(progress.Reaction(), "Reaction");
    const auto playthrough = static_cast<std::int32_t>(progress.Playthrough());
    const auto teleportKind = static_cast<std::int32_t>(progress.TeleportKind());

    Json audio = Json::object();
    audio["MusicVolume"] = progress.MusicVolume();
    audio["SoundVolume"] = progress.SoundVolume();
    Json keys = Json::object();
    keys["SavedKeys"] = progress.SavedKeys();
    Json playthroughPart = Json::object();
    playthroughPart["Playthrough"] = playthrough;
    playthroughPart["TeleportKind"] = teleportKind;
    Json upgrades = Json::object();
    upgrades["Health"] = UpgradeObject(health);
    upgrades["DamagePerHit"] = UpgradeObject(damagePerHit);
    upgrades["Reaction"] = UpgradeObject(reaction);
    Json score = Json::object();
    score["Score"] = progress.Score();

    Json file = Json::object();
    file["AudioSettingsProgress"] = std::move(audio);
    file["KeysProgress"] = std::move(keys);
    file["PlaythroughProgress"] = std::move(playthroughPart);
    file["UpgradeProgress"] = std::move(upgrades);
    file["ScoreProgress"] = std::move(score);
    file["Health"] = UpgradeObject(health);
    file["DamagePerHit"] = UpgradeObject(damagePerHit);
    file["Reaction"] = UpgradeObject(reaction);
    file["Score"] = progress.Score();
    file["SavedKeys"] = progress.SavedKeys();
    file["Playthrough"] = playthrough;
    file["TeleportKind"] = teleportKind;
    file["MusicVolume"] = progress.MusicVolume();
    file["SoundVolume"] = progress.SoundVolume();
    return file.dump();
}

std::shared_ptr<GameProgress> ProgressFile::Read(std::string_view text, const IGameProgress& fresh) {
    if (text.size() > MaxBytes) {
        throw ProgressFileError("larger than " + std::to_string(MaxBytes) + " bytes");
    }
    Json file;
    try {
        file = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // Not only parse_error: a number too large for a double is out_of_range.
        throw ProgressFileError(std::string("not valid JSON: ") + error.what());
    }
    if (!file.is_object()) {
        throw ProgressFileError("not a JSON object");
    }

    auto progress = std::make_shared<GameProgress>();

    if (const auto* audio = FindObject(file, "AudioSettingsProgress", "")) {
        progress->SetAudioSettingsProgress(
            std::make_shared<Audio::AudioSettingsProgress>(ReadMember(*audio, "MusicVolume", "AudioSettingsProgress"),
                                                           ReadMember(*audio, "SoundVolume", "AudioSettingsProgress")));
    } else {
        progress->SetAudioSettingsProgress(std::make_shared<Audio::AudioSettingsProgress>(fresh));
    }

    if (const auto* keys = FindObject(file, "KeysProgress", "")) {
        progress->SetKeysProgress(
            std::make_shared<Episodes::KeysProgress>(ReadMember(*keys, "SavedKeys", "KeysProgress")));
    } else {
        progress->SetKeysProgress(std::make_shared<Episodes::KeysProgress>(fresh));
    }

    if (const auto* playthrough = FindObject(file, "PlaythroughProgress", "")) {
        progress->SetPlaythroughProgress(std::make_shared<Playthroughs::PlaythroughProgress>(
            static_cast<Playthrough>(ReadMember(*playthrough, "Playthrough", "PlaythroughProgress")),
            static_cast<TeleportKind>(ReadMember(*playthrough, "TeleportKind", "PlaythroughProgress"))));
    } else {
        progress->SetPlaythroughProgress(std::make_shared<Playthroughs::PlaythroughProgress>(fresh));
    }

    const auto* upgrades = FindObject(file, "UpgradeProgress", "");
    const auto nested = [&](const char* name) {
        return upgrades == nullptr ? nullptr : FindObject(*upgrades, name, "UpgradeProgress.");
    };
    auto upgradeProgress = std::make_shared<Upgrades::UpgradeProgress>();
    upgradeProgress->SetHealth(ReadUpgrade(nested("Health"), fresh.Health(), "UpgradeProgress.Health"));
    upgradeProgress->SetDamagePerHit(
        ReadUpgrade(nested("DamagePerHit"), fresh.DamagePerHit(), "UpgradeProgress.DamagePerHit"));
    upgradeProgress->SetReaction(ReadUpgrade(nested("Reaction"), fresh.Reaction(), "UpgradeProgress.Reaction"));
    // The trailing copies are applied onto the values just read, so where the two differ the trailing one wins.
    if (const auto* health = FindObject(file, "Health", "")) {
        ApplyUpgrade(*health, *upgradeProgress->Health(), "Health");
    }
    if (const auto* damagePerHit = FindObject(file, "DamagePerHit", "")) {
        ApplyUpgrade(*damagePerHit, *upgradeProgress->DamagePerHit(), "DamagePerHit");
    }
    if (const auto* reaction = FindObject(file, "Reaction", "")) {
        ApplyUpgrade(*reaction, *upgradeProgress->Reaction(), "Reaction");
    }
    progress->SetUpgradeProgress(std::move(upgradeProgress));

    if (const auto* score = FindObject(file, "ScoreProgress", "")) {
        progress->SetScoreProgress(
            std::make_shared<Score::ScoreProgress>(ReadMember(*score, "Score", "ScoreProgress")));
    } else {
        progress->SetScoreProgress(std::make_shared<Score::ScoreProgress>(fresh));
    }

    // The six trailing integers are never read back: the parts hold the truth.
    return progress;
}

}  // namespace Kavu::Brask::Application::Progresses::Storages
