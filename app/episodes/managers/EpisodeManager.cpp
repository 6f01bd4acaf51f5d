/*
 * Switches the manager between episodes along two paths and builds the chosen one.
 * SelectNextEpisode advances the playthrough and replaces the config, its views, the keys
 * provider, the balance and the logger; LoadEpisodeGameplayAsync selects a given kind and loads it
 * at once. Both paths meet in SetUpEpisode, and both kinds of load go through BuildCurrentEpisode,
 * which needs the config, balance and keys provider to be in place.
 */
#include "app/episodes/managers/EpisodeManager.h"

#include <string>

#include "core/utils/logs/GameLog.h"

namespace Kavu::Brask::Application::Episodes::Managers {

using Configs::Base::EpisodeKind;

EpisodeManager::EpisodeManager(
    std::shared_ptr<Generated::Factories::ByKey::IEpisodeConfigFactory> episodeConfigFactory,
    std::shared_ptr<Keys::IKeysProviderFactory> keysProviderFactory,
    std::shared_ptr<Generated::Factories::ByKey::IEnemyChanceBalanceFactory> enemyChanceBalanceFactory,
    std::shared_ptr<Analytics::Episodes::IEpisodeAnalyticsLoggerFactory> analyticsLoggerFactory,
    std::shared_ptr<Playthrough::IPlaythroughProvider> playthroughProvider,
    const Progresses::Episodes::IKeysProgress& keysProgress)
    : _episodeConfigFactory(std::move(episodeConfigFactory)),
      _keysProviderFactory(std::move(keysProviderFactory)),
      _enemyChanceBalanceFactory(std::move(enemyChanceBalanceFactory)),
      _analyticsLoggerFactory(std::move(analyticsLoggerFactory)),
      _playthroughProvider(std::move(playthroughProvider)) {
    // Reads the member, since the parameter was moved from above. The playthrough is not advanced
    // here: its current episode is resumed with the saved keys, and as no logger exists yet, no
    // completion is logged.
    SelectNextEpisode(_playthroughProvider->GetCurrentEpisodeKind(), keysProgress.SavedKeys());
}

void EpisodeManager::SelectNextEpisode() {
    _playthroughProvider->GoToNextEpisode();
    // The kind is read after the playthrough has advanced, and the new episode starts with 0 saved
    // keys.
    SelectNextEpisode(_playthroughProvider->GetCurrentEpisodeKind(), 0);
}

void EpisodeManager::SelectNextEpisode(EpisodeKind episodeKind, std::int32_t savedKeys) {
    _config = _episodeConfigFactory->Create(episodeKind);
    // Titles and navigation are further pointers to the same config object. They keep it alive
    // when SelectEpisode later replaces _config alone.
    _titles = _config;
    _navigation = _config;
    _keysProvider = _keysProviderFactory->Create(_config->KeysCount(), savedKeys);
    // The level-up belongs to the episode just completed, so it goes through that episode's logger.
    if (_analyticsLogger != nullptr) {
        _analyticsLogger->LogEpisodeComplete();
    }
    SetUpEpisode(episodeKind);
}

Platform::Async::Task<> EpisodeManager::LoadEpisodeGameplayAsync(EpisodeKind episodeKind) {
    SelectEpisode(episodeKind);
    return LoadEpisodeAsync();
}

void EpisodeManager::SelectEpisode(EpisodeKind episodeKind) {
    _config = _episodeConfigFactory->Create(episodeKind);
    _episodeKind = episodeKind;
    // The keys provider is kept, not recreated, so its mode has to be set again for each chosen
    // kind.
    _keysProvider->SetNoKeysMode(_playthroughProvider->IsNoKeysMode(episodeKind));
    SetUpEpisode(episodeKind);
}

void EpisodeManager::SetUpEpisode(EpisodeKind episodeKind) {
    _enemyChanceBalance = _enemyChanceBalanceFactory->Create(episodeKind);
    // Replaces the previous episode's logger, so anything meant for that one must be logged before
    // this call.
    _analyticsLogger = _analyticsLoggerFactory->Create(episodeKind);
}

void EpisodeManager::LogEpisodeEnd() {
    _analyticsLogger->LogEpisodeEnd();
    Core::Utils::Logs::GameLog::Record(std::string(Subject), EpisodeEndedVerb);
}

void EpisodeManager::LogPlayerDied() {
    _analyticsLogger->LogPlayerDied();
    Core::Utils::Logs::GameLog::Record(std::string(Subject), PlayerDiedVerb);
}

Platform::Async::Task<> EpisodeManager::LoadEpisodeAsync() {
    // This is a plain function, not a coroutine: the build is finished before the task is
    // returned, and an exception from it reaches the caller directly.
    BuildCurrentEpisode();
    return _config->LoadEpisodeAsync();
}

void EpisodeManager::BuildCurrentEpisode() {
    // Each build gets a new issuer from the current keys provider, made for the kind that
    // SelectEpisode stored.
    const auto keysIssuer = _keysProvider->CreateKeysIssuer(_episodeKind);
    _builtEpisode = _config->Build(_enemyChanceBalance, keysIssuer);
}

EpisodeManagerFactory::EpisodeManagerFactory(
    std::shared_ptr<Generated::Factories::ByKey::IEpisodeConfigFactory> episodeConfigFactory,
    std::shared_ptr<Keys::IKeysProviderFactory> keysProviderFactory,
    std::shared_ptr<Generated::Factories::ByKey::IEnemyChanceBalanceFactory> enemyChanceBalanceFactory,
    std::shared_ptr<Analytics::Episodes::IEpisodeAnalyticsLoggerFactory> analyticsLoggerFactory,
    std::shared_ptr<Keys::IKeysIssuerFactory> keysIssuerFactory)
    : _episodeConfigFactory(std::move(episodeConfigFactory)),
      _keysProviderFactory(std::move(keysProviderFactory)),
      _enemyChanceBalanceFactory(std::move(enemyChanceBalanceFactory)),
      _analyticsLoggerFactory(std::move(analyticsLoggerFactory)),
      _keysIssuerFactory(std::move(keysIssuerFactory)) {}

std::shared_ptr<IEpisodeManager> EpisodeManagerFactory::Create(
    std::shared_ptr<Playthrough::IPlaythroughProvider> playthroughProvider,
    std::shared_ptr<const Progresses::Episodes::IKeysProgress> keysProgress) {
    // The factories are copied, not moved, so Create can be called again. keysProgress is
    // dereferenced and must not be null.
    return std::make_shared<EpisodeManager>(_episodeConfigFactory, _keysProviderFactory, _enemyChanceBalanceFactory,
                                            _analyticsLoggerFactory, std::move(playthroughProvider), *keysProgress);
}

}  // namespace Kavu::Brask::Application::Episodes::Managers
