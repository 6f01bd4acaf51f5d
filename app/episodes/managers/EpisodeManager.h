/*
 * Puts the services of the current episode behind one lasting object, so that callers can hold on
 * to it while the objects behind it are swapped. Most methods simply forward to the config, the
 * keys provider or the logger held at the moment of the call. The constructor already selects an
 * episode, so those three exist from then on, but the built episode appears only once
 * LoadEpisodeAsync or LoadEpisodeGameplayAsync has been called. After SelectNextEpisode a new load
 * is needed before GetBuiltEpisode returns the new episode.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/analytics/episodes/IEpisodeAnalyticsLogger.h"
#include "app/episodes/configs/IEpisodeConfigFactory.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "app/keys/IKeysProvider.h"
#include "persons/health/balances/IEnemyChanceBalanceFactory.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Episodes::Managers {

// One object behind all the episode's service interfaces. The navigation, titles and keys provider follow the
// playthrough's current episode; a menu choice replaces only the config, the kind, the balance and the logger.
class EpisodeManager : public virtual IEpisodeManager,
                       public virtual Configs::Base::INavigation,
                       public virtual Keys::IKeysProvider,
                       public virtual Configs::Base::IEpisodeTitles,
                       public virtual Configs::Base::IEpisodeLoader,
                       public virtual Configs::Base::IEpisodeSkin,
                       public virtual Analytics::Episodes::IEpisodeAnalyticsLogger,
                       public virtual Configs::Base::IEpisodeAudio,
                       public virtual Platform::Engine::Managed {
public:
    using Interfaces =
        Platform::DI::List<IEpisodeManager, Configs::Base::INavigation, Keys::IKeysProvider,
                           Configs::Base::IEpisodeTitles, Configs::Base::IEpisodeLoader, Configs::Base::IEpisodeSkin,
                           Analytics::Episodes::IEpisodeAnalyticsLogger, Configs::Base::IEpisodeAudio>;
    using MusicController = Audio::Controllers::IAudioController<Audio::Music::MusicKind>;

    // The game's records of an episode's end (its finish reached) and of the player's death. Every caller reports
    // them through this manager's analytics logging, so they are recorded here once, whoever detects them.
    static constexpr std::string_view Subject = "EpisodeManager";
    // Recorded by LogEpisodeEnd only; LogEpisodeComplete, which marks the move to the next
    // episode, writes no game record.
    static constexpr std::string_view EpisodeEndedVerb = "EpisodeEnded";
    static constexpr std::string_view PlayerDiedVerb = "PlayerDied";

    // Throws "Unexpected Playthrough" when the playthrough has no current episode.
    EpisodeManager(std::shared_ptr<Generated::Factories::ByKey::IEpisodeConfigFactory> episodeConfigFactory,
                   std::shared_ptr<Keys::IKeysProviderFactory> keysProviderFactory,
                   std::shared_ptr<Generated::Factories::ByKey::IEnemyChanceBalanceFactory> enemyChanceBalanceFactory,
                   std::shared_ptr<Analytics::Episodes::IEpisodeAnalyticsLoggerFactory> analyticsLoggerFactory,
                   std::shared_ptr<Playthrough::IPlaythroughProvider> playthroughProvider,
                   const Progresses::Episodes::IKeysProgress& keysProgress);

    // IEpisodeManager
    void SelectNextEpisode() override;
    // Selects the kind, builds it and starts loading in one call. The playthrough is not advanced,
    // and no completion is logged for the episode being left.
    Platform::Async::Task<> LoadEpisodeGameplayAsync(Configs::Base::EpisodeKind episodeKind) override;
    // Null until the first load. Selecting an episode does not clear it, so between
    // SelectNextEpisode and the next load it still returns the previous build.
    std::shared_ptr<Built::IBuiltEpisode> GetBuiltEpisode() const override { return _builtEpisode; }

    // INavigation
    bool IsLast() const override { return _navigation->IsLast(); }
    // Answered by the playthrough's episode even while a menu choice is loaded, because
    // SelectEpisode leaves _navigation alone.
    bool IsNextToLast() const override { return _navigation->IsNextToLast(); }
    bool IsTutorial() const override { return _navigation->IsTutorial(); }

    // IKeysProvider, ILosable, IKeysProgress
    std::int32_t CollectedCount() const override { return _keysProvider->CollectedCount(); }
    // Comes from the provider created with the KeysCount of the playthrough's config; a menu
    // choice does not change which provider answers.
    std::int32_t RequiredCount() const override { return _keysProvider->RequiredCount(); }
    Platform::Engine::EventView<> Collected() override { return _keysProvider->Collected(); }
    // Changes the count in the current provider. SelectNextEpisode drops that provider for a new
    // one started with 0 saved keys, so collected keys do not carry over through this object.
    void Collect() override { _keysProvider->Collect(); }
    Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints::DoorState Save() override {
        return _keysProvider->Save();
    }
    void ResetCollected() override { _keysProvider->ResetCollected(); }
    // Sets the same mode that SelectEpisode sets, so the next menu choice overwrites a value given
    // here.
    void SetNoKeysMode(bool noKeysMode) override { _keysProvider->SetNoKeysMode(noKeysMode); }
    // The caller names the kind here, whereas BuildCurrentEpisode passes the stored _episodeKind.
    std::shared_ptr<Keys::IKeysIssuer> CreateKeysIssuer(Configs::Base::EpisodeKind episodeKind) override {
        return _keysProvider->CreateKeysIssuer(episodeKind);
    }
    void Loose() override { _keysProvider->Loose(); }
    Platform::Engine::EventView<std::int32_t> Lost() override { return _keysProvider->Lost(); }
    std::int32_t SavedKeys() const override { return _keysProvider->SavedKeys(); }

    // IEpisodeTitles
    Texts::TextKey Title() const override { return _titles->Title(); }

    // IEpisodeLoader: builds the current episode, then loads its scene.
    Platform::Async::Task<> LoadEpisodeAsync() override;

    // IEpisodeSkin
    Platform::Async::Task<> ApplySkinAsync(
        std::shared_ptr<Gameplay::Items::Persons::Players::Skins::IPlayerSkinPresenter> skinPresenter) override {
        // Goes to _config, so the skin follows a menu choice, unlike the title and the navigation.
        return _config->ApplySkinAsync(std::move(skinPresenter));
    }

    // IEpisodeAnalyticsLogger
    void LogEpisodeStart() override { _analyticsLogger->LogEpisodeStart(); }
    // Forwards to the logger and then also writes a game record, which is why it is not a plain
    // inline forward like its neighbours; LogPlayerDied does the same.
    void LogEpisodeEnd() override;
    // SelectNextEpisode sends this to the outgoing logger by itself, so a caller that logs it and
    // then advances reports the same episode twice.
    void LogEpisodeComplete() override { _analyticsLogger->LogEpisodeComplete(); }
    void LogPlayerDied() override;

    // IEpisodeAudio
    void PlayContextMusic(std::shared_ptr<MusicController> music) override {
        // Music also comes from _config and therefore follows the menu choice.
        _config->PlayContextMusic(std::move(music));
    }
    void PlayMusic(std::shared_ptr<MusicController> music) override { _config->PlayMusic(std::move(music)); }

    // The kind last set up on the menu path; None until the first menu choice.
    Configs::Base::EpisodeKind CurrentEpisodeKind() const { return _episodeKind; }

private:
    // The playthrough path.
    void SelectNextEpisode(Configs::Base::EpisodeKind episodeKind, std::int32_t savedKeys);
    // The menu path.
    void SelectEpisode(Configs::Base::EpisodeKind episodeKind);
    // The part common to both paths: it makes a new balance and a new logger for the kind, and
    // leaves config and keys to the caller.
    void SetUpEpisode(Configs::Base::EpisodeKind episodeKind);
    // Must run after an episode has been selected, as it hands the current balance and a new keys
    // issuer to the config.
    void BuildCurrentEpisode();

    // The four factories are kept for the manager's whole life, because each change of episode
    // asks them for new objects.
    std::shared_ptr<Generated::Factories::ByKey::IEpisodeConfigFactory> _episodeConfigFactory;
    std::shared_ptr<Keys::IKeysProviderFactory> _keysProviderFactory;
    std::shared_ptr<Generated::Factories::ByKey::IEnemyChanceBalanceFactory> _enemyChanceBalanceFactory;
    std::shared_ptr<Analytics::Episodes::IEpisodeAnalyticsLoggerFactory> _analyticsLoggerFactory;
    // Decides which episode is current on the playthrough path and whether a menu choice runs
    // without keys.
    std::shared_ptr<Playthrough::IPlaythroughProvider> _playthroughProvider;

    // Replaced on both paths, and the source for building, loading, skin and music.
    std::shared_ptr<Configs::Base::IEpisodeConfig> _config;
    Configs::Base::EpisodeKind _episodeKind = Configs::Base::EpisodeKind::None;
    // Set together with _config on the playthrough path only, so after a menu choice it can point
    // to a different config object, as can _navigation.
    std::shared_ptr<Configs::Base::IEpisodeTitles> _titles;
    std::shared_ptr<Configs::Base::INavigation> _navigation;
    std::shared_ptr<Built::IBuiltEpisode> _builtEpisode;
    // Made anew for each selected episode and passed on at the build, so building the same
    // selection twice uses the same balance object.
    std::shared_ptr<Gameplay::Items::Persons::Balances::IEnemyChanceBalance> _enemyChanceBalance;
    // Null only until the constructor's first selection, which is how that selection knows there
    // is no finished episode to report.
    std::shared_ptr<Analytics::Episodes::IEpisodeAnalyticsLogger> _analyticsLogger;
    std::shared_ptr<Keys::IKeysProvider> _keysProvider;
};

// Holds the injected factories and combines them with the playthrough and saved progress given to
// Create, so each call yields a separate manager with its own episode state.
class EpisodeManagerFactory : public virtual IEpisodeManagerFactory, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Generated::Factories::ByKey::IEpisodeConfigFactory>,
                                      std::shared_ptr<Keys::IKeysProviderFactory>,
                                      std::shared_ptr<Generated::Factories::ByKey::IEnemyChanceBalanceFactory>,
                                      std::shared_ptr<Analytics::Episodes::IEpisodeAnalyticsLoggerFactory>,
                                      std::shared_ptr<Keys::IKeysIssuerFactory>>;
    using Interfaces = Platform::DI::List<IEpisodeManagerFactory>;

    EpisodeManagerFactory(
        std::shared_ptr<Generated::Factories::ByKey::IEpisodeConfigFactory> episodeConfigFactory,
        std::shared_ptr<Keys::IKeysProviderFactory> keysProviderFactory,
        std::shared_ptr<Generated::Factories::ByKey::IEnemyChanceBalanceFactory> enemyChanceBalanceFactory,
        std::shared_ptr<Analytics::Episodes::IEpisodeAnalyticsLoggerFactory> analyticsLoggerFactory,
        std::shared_ptr<Keys::IKeysIssuerFactory> keysIssuerFactory);

    // The progress is read once, while the manager is being constructed, and is not kept by it.
    // The playthrough provider is kept and shared with the caller.
    std::shared_ptr<IEpisodeManager> Create(
        std::shared_ptr<Playthrough::IPlaythroughProvider> playthroughProvider,
        std::shared_ptr<const Progresses::Episodes::IKeysProgress> keysProgress) override;

private:
    std::shared_ptr<Generated::Factories::ByKey::IEpisodeConfigFactory> _episodeConfigFactory;
    std::shared_ptr<Keys::IKeysProviderFactory> _keysProviderFactory;
    std::shared_ptr<Generated::Factories::ByKey::IEnemyChanceBalanceFactory> _enemyChanceBalanceFactory;
    std::shared_ptr<Analytics::Episodes::IEpisodeAnalyticsLoggerFactory> _analyticsLoggerFactory;
    // Taken with the others, though the manager makes its issuers through the keys provider.
    std::shared_ptr<Keys::IKeysIssuerFactory> _keysIssuerFactory;
};

}  // namespace Kavu::Brask::Application::Episodes::Managers
