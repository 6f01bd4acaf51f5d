/*
 * Builds the progress of a player who has done nothing yet. The upgrade part takes its starting
 * values from the three balances, while the playthrough, score, keys and audio parts come from
 * their own empty records. Nothing is cached, so a second call reads the balances again.
 */
#include "app/progresses/providers/EmptyProgressProvider.h"

#include <utility>

#include "app/progresses/GameProgress.h"

namespace Kavu::Brask::Application::Progresses::Providers {

EmptyProgressProvider::EmptyProgressProvider(
    Platform::DI::Func<Gameplay::Items::Persons::Balances::IHealthBalance> healthBalance,
    std::shared_ptr<Gameplay::Items::Persons::Balances::IDamagePerHitBalance> damagePerHitBalance,
    std::shared_ptr<Gameplay::Items::Persons::Balances::IReactionBalance> reactionBalance)
    : _healthBalance(std::move(healthBalance)),
      _damagePerHitBalance(std::move(damagePerHitBalance)),
      _reactionBalance(std::move(reactionBalance)) {}

std::shared_ptr<IGameProgress> EmptyProgressProvider::GetProgress() {
    const auto healthBalance = _healthBalance();
    const Upgrades::UpgradeProgress upgrades(healthBalance->Player(), _damagePerHitBalance->Player(),
                                             _reactionBalance->Reaction());
    // The records returned by Empty() are temporaries that live until this full expression ends,
    // so the references passed in stay valid while GameProgress is being constructed.
    return std::make_shared<GameProgress>(*Playthroughs::PlaythroughProgress::Empty(), upgrades,
                                          *Score::ScoreProgress::Empty(), *Episodes::KeysProgress::Empty(),
                                          *Audio::AudioSettingsProgress::Empty());
}

}  // namespace Kavu::Brask::Application::Progresses::Providers
