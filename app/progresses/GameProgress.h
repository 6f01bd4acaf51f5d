/*
 * Declares a progress record that can be used in two ways. Code that edits or fills it works with
 * the parts, through shared pointers to mutable objects, while code that only reads uses the flat
 * interface, whose overrides look into those same parts. A change made through a part pointer
 * therefore shows up at once in the matching forwarder.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/progresses/IGameProgress.h"
#include "app/progresses/audio/AudioSettingsProgress.h"
#include "app/progresses/episodes/KeysProgress.h"
#include "app/progresses/playthroughs/PlaythroughProgress.h"
#include "app/progresses/score/ScoreProgress.h"
#include "app/progresses/upgrades/UpgradeProgress.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Progresses {

// The progress record: five parts, and nine read-only members that forward to them.
class GameProgress : public virtual IGameProgress, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IGameProgress>;

    // Parts absent; the file reader fills every one of them.
    GameProgress() = default;
    // Copies each part through its record's copying constructor; the upgrade values are taken as they are.
    GameProgress(const Playthroughs::IPlaythroughProgress& playthroughProgress,
                 const Upgrades::IUpgradeProgress& upgradeProgress, const Score::IScoreProgress& scoreProgress,
                 const Episodes::IKeysProgress& keysProgress,
                 const Audio::IAudioSettingsProgress& audioSettingsProgress);

    // Returns the part itself and not a copy, so even a const record hands out something that can
    // be modified. Null while the part is absent, unlike the forwarders, which throw. The method
    // hides the class of the same name inside this scope, which is why the types are written with
    // their namespace.
    std::shared_ptr<Audio::AudioSettingsProgress> AudioSettingsProgress() const { return _audioSettingsProgress; }
    // Shares ownership of the given object with the caller. Pointers fetched earlier keep the
    // previous part alive but no longer affect this record. The same holds for the other four
    // setters.
    void SetAudioSettingsProgress(std::shared_ptr<Audio::AudioSettingsProgress> value);
    std::shared_ptr<Episodes::KeysProgress> KeysProgress() const { return _keysProgress; }
    void SetKeysProgress(std::shared_ptr<Episodes::KeysProgress> value);
    std::shared_ptr<Playthroughs::PlaythroughProgress> PlaythroughProgress() const { return _playthroughProgress; }
    void SetPlaythroughProgress(std::shared_ptr<Playthroughs::PlaythroughProgress> value);
    std::shared_ptr<Upgrades::UpgradeProgress> UpgradeProgress() const { return _upgradeProgress; }
    void SetUpgradeProgress(std::shared_ptr<Upgrades::UpgradeProgress> value);
    std::shared_ptr<Score::ScoreProgress> ScoreProgress() const { return _scoreProgress; }
    void SetScoreProgress(std::shared_ptr<Score::ScoreProgress> value);

    // Reading a forwarder of an absent part throws InvalidOperationError naming the part.
    Upgrades::UpgradeProgress::UpgradeValuePtr Health() const override;
    Upgrades::UpgradeProgress::UpgradeValuePtr DamagePerHit() const override;
    Upgrades::UpgradeProgress::UpgradeValuePtr Reaction() const override;
    std::int32_t Score() const override;
    std::int32_t SavedKeys() const override;
    // The Application prefix is needed here: a bare Episodes would find the Episodes namespace
    // inside Progresses, which holds the keys record.
    Application::Episodes::Playthrough::Playthrough Playthrough() const override;
    Application::Episodes::Playthrough::TeleportKind TeleportKind() const override;
    std::int32_t MusicVolume() const override;
    std::int32_t SoundVolume() const override;

private:
    // Null after default construction, until the setter fills it; the copying constructor fills
    // all five fields.
    std::shared_ptr<Audio::AudioSettingsProgress> _audioSettingsProgress;
    std::shared_ptr<Episodes::KeysProgress> _keysProgress;
    std::shared_ptr<Playthroughs::PlaythroughProgress> _playthroughProgress;
    std::shared_ptr<Upgrades::UpgradeProgress> _upgradeProgress;
    std::shared_ptr<Score::ScoreProgress> _scoreProgress;
};

}  // namespace Kavu::Brask::Application::Progresses
