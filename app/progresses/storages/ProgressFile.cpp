/*
 * Converts a progress to JSON text and back. Write stores the data twice, first as five nested
 * parts and then as trailing top-level members. Read takes the parts as the source, applies the
 * trailing upgrade objects over them, and checks the finished record against the limits. Small
 * helpers fetch members and build the error text, so a refusal names the exact member, and
 * malformed text reaches the caller as ProgressFileError.
 */
#include "app/progresses/storages/ProgressFile.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/progresses/ProgressLimits.h"
#include "app/upgrades/upgradables/values/UpgradeValue.h"

namespace Kavu::Brask::Application::Progresses::Storages {

namespace {

using Json = nlohmann::ordered_json;
using Application::Episodes::Playthrough::Playthrough;
using Application::Episodes::Playthrough::TeleportKind;
using Application::Upgrades::Upgradables::Values::UpgradeValue;

// Value goes in before Level because the ordered JSON type keeps insertion order, and that order
// becomes part of the file.
Json UpgradeObject(const UpgradeValue& value) {
    Json object = Json::object();
    object["Value"] = value.Value();
    object["Level"] = value.Level();
    return object;
}

// Lets Write fail with the value's name instead of dereferencing null.
const UpgradeValue& Present(const std::shared_ptr<UpgradeValue>& value, std::string_view name) {
    if (!value) {
        throw ProgressFileError("upgrade value " + std::string(name) + " is absent");
    }
    return *value;
}

// nlohmann keeps non-negative numbers unsigned, so both kinds are read before the 32-bit range check.
std::int32_t ReadInt32(const Json& value, const std::string& where) {
    // The test goes by how the number is written: 3 passes, while 3.0 is parsed as floating point
    // and refused, as are strings and null.
    if (!value.is_number_integer()) {
        throw ProgressFileError(where + " is not an integer");
    }
    std::int64_t number = 0;
    if (value.is_number_unsigned()) {
        const auto unsignedNumber = value.get<std::uint64_t>();
        // This check has to come before the cast to 64-bit signed. Without it 18446744073709551615
        // would turn into -1 and pass the range check below; with it, even 2147483648 is refused,
        // one above the maximum.
        if (unsignedNumber > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            throw ProgressFileError(where + " is out of range (" + std::to_string(unsignedNumber) + ")");
        }
        number = static_cast<std::int64_t>(unsignedNumber);
    } else {
        number = value.get<std::int64_t>();
    }
    // Matters for negative numbers, since large unsigned ones were refused above: -2147483649
    // fails here and -2147483648 is accepted.
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
        throw ProgressFileError(where + " is out of range (" + std::to_string(number) + ")");
    }
    return static_cast<std::int32_t>(number);
}

// The returned reference points into the given object, so it must not outlive the parsed document.
// The prefix is either empty or ends with a dot, as it is joined to the name unchanged.
const Json& Required(const Json& object, const char* name, const std::string& prefix) {
    const auto found = object.find(name);
    if (found == object.end()) {
        throw ProgressFileError(prefix + name + " is missing");
    }
    return *found;
}

// Here the path comes without its dot, which is added for both kinds of error: a missing score
// reads "ScoreProgress.Score is missing".
std::int32_t RequiredInt32(const Json& object, const char* name, const std::string& where) {
    return ReadInt32(Required(object, name, where + "."), where + "." + name);
}

// Checking the type here lets callers look up members in the result without testing it again.
const Json& RequiredObject(const Json& object, const char* name, const std::string& prefix) {
    const auto& found = Required(object, name, prefix);
    if (!found.is_object()) {
        throw ProgressFileError(prefix + name + " is not an object");
    }
    return found;
}

// Absence is allowed and gives null, but a member that is present with another type, JSON null
// included, still throws.
const Json* FindObject(const Json& object, const char* name) {
    return object.contains(name) ? &RequiredObject(object, name, "") : nullptr;
}

// Member by member onto an existing value, so a trailing object changes only what it names.
void ApplyUpgrade(const Json& object, UpgradeValue& value, const std::string& where) {
    // A trailing object may name one member alone. With Value 100 and Level 1 already read, a
    // trailing object holding just Level 3 gives Value 100 and Level 3.
    if (const auto found = object.find("Value"); found != object.end()) {
        value.SetValue(ReadInt32(*found, where + ".Value"));
    }
    if (const auto found = object.find("Level"); found != object.end()) {
        value.SetLevel(ReadInt32(*found, where + ".Level"));
    }
}

// Both members are required in the nested object even if the trailing one supplies them too. Error
// paths tell the copies apart: "UpgradeProgress.Health.Level" is the nested one and "Health.Level"
// the trailing one.
std::shared_ptr<UpgradeValue> ReadUpgrade(const Json& file, const Json& part, const char* name) {
    const auto where = std::string("UpgradeProgress.") + name;
    const auto& object = RequiredObject(part, name, "UpgradeProgress.");
    auto value = std::make_shared<UpgradeValue>(RequiredInt32(object, "Value", where));
    value->SetLevel(RequiredInt32(object, "Level", where));
    // The trailing copy is applied onto the value just read, so where the two differ the trailing one wins.
    if (const auto* trailing = FindObject(file, name)) {
        ApplyUpgrade(*trailing, *value, name);
    }
    return value;
}

// The whole file is passed along with the nested part because the trailing upgrade objects sit at
// the top level.
std::shared_ptr<Upgrades::UpgradeProgress> ReadUpgrades(const Json& file) {
    const auto& part = RequiredObject(file, "UpgradeProgress", "");
    auto upgrades = std::make_shared<Upgrades::UpgradeProgress>();
    upgrades->SetHealth(ReadUpgrade(file, part, "Health"));
    upgrades->SetDamagePerHit(ReadUpgrade(file, part, "DamagePerHit"));
    upgrades->SetReaction(ReadUpgrade(file, part, "Reaction"));
    return upgrades;
}

Json Parse(std::string_view text) {
    // Checked before parsing, so oversized text costs no parsing work. Exactly 65536 bytes is
    // still accepted.
    if (text.size() > ProgressFile::MaxBytes) {
        throw ProgressFileError("larger than " + std::to_string(ProgressFile::MaxBytes) + " bytes");
    }
    Json file;
    try {
        file = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // Not only parse_error: a number too large for a double is out_of_range.
        throw ProgressFileError(std::string("not valid JSON: ") + error.what());
    }
    // Valid JSON can also be an array or a bare number; the member lookups that follow need an
    // object.
    if (!file.is_object()) {
        throw ProgressFileError("not a JSON object");
    }
    return file;
}

}  // namespace

// The three upgrade values are checked first, so an absent one throws before any JSON is built.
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

    // The order of these assignments is the order of members in the file. Moving a line changes
    // the output even though the data stays the same.
    Json file = Json::object();
    file["AudioSettingsProgress"] = std::move(audio);
    file["KeysProgress"] = std::move(keys);
    file["PlaythroughProgress"] = std::move(playthroughPart);
    file["UpgradeProgress"] = std::move(upgrades);
    file["ScoreProgress"] = std::move(score);
    // These members repeat the values in the parts above, so a new or changed field must be
    // written in both places to keep the copies equal.
    file["Health"] = UpgradeObject(health);
    file["DamagePerHit"] = UpgradeObject(damagePerHit);
    file["Reaction"] = UpgradeObject(reaction);
    file["Score"] = progress.Score();
    file["SavedKeys"] = progress.SavedKeys();
    file["Playthrough"] = playthrough;
    file["TeleportKind"] = teleportKind;
    file["MusicVolume"] = progress.MusicVolume();
    file["SoundVolume"] = progress.SoundVolume();
    // With no indent argument, dump gives one line without extra whitespace.
    return file.dump();
}

// The record is filled part by part and returned at the end, so a throw midway leaves the caller
// with no half-read progress.
std::shared_ptr<GameProgress> ProgressFile::Read(std::string_view text) {
    const Json file = Parse(text);
    auto progress = std::make_shared<GameProgress>();

    const auto& audio = RequiredObject(file, "AudioSettingsProgress", "");
    progress->SetAudioSettingsProgress(
        std::make_shared<Audio::AudioSettingsProgress>(RequiredInt32(audio, "MusicVolume", "AudioSettingsProgress"),
                                                       RequiredInt32(audio, "SoundVolume", "AudioSettingsProgress")));
    const auto& keys = RequiredObject(file, "KeysProgress", "");
    progress->SetKeysProgress(
        std::make_shared<Episodes::KeysProgress>(RequiredInt32(keys, "SavedKeys", "KeysProgress")));
    const auto& playthrough = RequiredObject(file, "PlaythroughProgress", "");
    // The casts do not compare the numbers with the known enumerators; what is checked at this
    // point is that they are 32-bit integers.
    progress->SetPlaythroughProgress(std::make_shared<Playthroughs::PlaythroughProgress>(
        static_cast<Playthrough>(RequiredInt32(playthrough, "Playthrough", "PlaythroughProgress")),
        static_cast<TeleportKind>(RequiredInt32(playthrough, "TeleportKind", "PlaythroughProgress"))));
    // Takes the whole file, unlike the other parts, so that the trailing upgrade objects are
    // merged in.
    progress->SetUpgradeProgress(ReadUpgrades(file));
    const auto& score = RequiredObject(file, "ScoreProgress", "");
    progress->SetScoreProgress(std::make_shared<Score::ScoreProgress>(RequiredInt32(score, "Score", "ScoreProgress")));

    // The six trailing integers are never read back: the parts hold the truth.
    if (const auto fault = FindOutOfLimits(*progress)) {
        throw ProgressFileError(*fault);
    }
    return progress;
}

}  // namespace Kavu::Brask::Application::Progresses::Storages
