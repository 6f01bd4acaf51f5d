/*
 * Holds a progress record as five separately allocated parts and answers the flat read interface
 * by forwarding to them. Setters swap whole parts, and each forwarder goes through Part, which
 * checks for an absent one at the moment of reading. A record can therefore be built empty and
 * filled part by part, as long as a part is set before its values are read.
 */
#include "app/progresses/GameProgress.h"

#include <string_view>
#include <utility>

#include "platform/engine/Errors.h"

namespace Kavu::Brask::Application::Progresses {

namespace {

// Turns a null part into an exception that names it, instead of a null dereference. The result
// refers into the part, so it is valid only while something still owns that part; the forwarders
// use it at once.
template <class T>
const T& Part(const std::shared_ptr<T>& part, std::string_view name) {
    if (!part) {
        throw Platform::Engine::InvalidOperationError("Progress part " + std::string(name) + " is absent");
    }
    return *part;
}

}  // namespace

// Allocates a fresh object for each part, so replacing a volume or key count here does not touch
// the source records. The initializers follow the declaration order of the fields, which is the
// order they run in, and not the order of the parameters.
GameProgress::GameProgress(const Playthroughs::IPlaythroughProgress& playthroughProgress,
                           const Upgrades::IUpgradeProgress& upgradeProgress,
                           const Score::IScoreProgress& scoreProgress, const Episodes::IKeysProgress& keysProgress,
                           const Audio::IAudioSettingsProgress& audioSettingsProgress)
    : _audioSettingsProgress(std::make_shared<Audio::AudioSettingsProgress>(audioSettingsProgress)),
      _keysProgress(std::make_shared<Episodes::KeysProgress>(keysProgress)),
      _playthroughProgress(std::make_shared<Playthroughs::PlaythroughProgress>(playthroughProgress)),
      _upgradeProgress(std::make_shared<Upgrades::UpgradeProgress>(upgradeProgress)),
      _scoreProgress(std::make_shared<Score::ScoreProgress>(scoreProgress)) {}

// Accepts null, which makes the part absent again, so MusicVolume and SoundVolume throw until
// another is set. The other part setters work the same way.
void GameProgress::SetAudioSettingsProgress(std::shared_ptr<Audio::AudioSettingsProgress> value) {
    _audioSettingsProgress = std::move(value);
}

void GameProgress::SetKeysProgress(std::shared_ptr<Episodes::KeysProgress> value) {
    _keysProgress = std::move(value);
}

void GameProgress::SetPlaythroughProgress(std::shared_ptr<Playthroughs::PlaythroughProgress> value) {
    _playthroughProgress = std::move(value);
}

void GameProgress::SetUpgradeProgress(std::shared_ptr<Upgrades::UpgradeProgress> value) {
    _upgradeProgress = std::move(value);
}

void GameProgress::SetScoreProgress(std::shared_ptr<Score::ScoreProgress> value) {
    _scoreProgress = std::move(value);
}

Upgrades::UpgradeProgress::UpgradeValuePtr GameProgress::Health() const {
    return Part(_upgradeProgress, "UpgradeProgress").Health();
}

Upgrades::UpgradeProgress::UpgradeValuePtr GameProgress::DamagePerHit() const {
    return Part(_upgradeProgress, "UpgradeProgress").DamagePerHit();
}

Upgrades::UpgradeProgress::UpgradeValuePtr GameProgress::Reaction() const {
    return Part(_upgradeProgress, "UpgradeProgress").Reaction();
}

std::int32_t GameProgress::Score() const {
    return Part(_scoreProgress, "ScoreProgress").Score();
}

std::int32_t GameProgress::SavedKeys() const {
    return Part(_keysProgress, "KeysProgress").SavedKeys();
}

// Playthrough and TeleportKind live in one part, so they are present or absent together.
Application::Episodes::Playthrough::Playthrough GameProgress::Playthrough() const {
    return Part(_playthroughProgress, "PlaythroughProgress").Playthrough();
}

Application::Episodes::Playthrough::TeleportKind GameProgress::TeleportKind() const {
    return Part(_playthroughProgress, "PlaythroughProgress").TeleportKind();
}

std::int32_t GameProgress::MusicVolume() const {
    return Part(_audioSettingsProgress, "AudioSettingsProgress").MusicVolume();
}

std::int32_t GameProgress::SoundVolume() const {
    return Part(_audioSettingsProgress, "AudioSettingsProgress").SoundVolume();
}

}  // namespace Kavu::Brask::Application::Progresses
