/*
 * Pays an item's award into the score: each call asks for the provider and passes it the award's
 * score as the delta.
 */
#include "app/scores/CanShowScoreImpl.h"

#include <utility>

namespace Kavu::Brask::Application::Scores {

CanShowScoreImpl::CanShowScoreImpl(ScoreProviderReader scoreProvider, std::shared_ptr<IAwardImpl> award)
    : _scoreProvider(std::move(scoreProvider)), _award(std::move(award)) {}

void CanShowScoreImpl::ShowScoreAward() {
    _scoreProvider()->UpdateScore(_award->Score());
}

}  // namespace Kavu::Brask::Application::Scores
