/*
 * Stores the new score before raising an event, so a handler that reads Score() sees the changed
 * value; Loose raises only the lost amount, not a score change.
 */
#include "app/scores/ScoreProvider.h"

namespace Kavu::Brask::Application::Scores {

void ScoreProvider::UpdateScore(std::int32_t delta) {
    _score += delta;
    _scoreChanged.Raise(ScoreChange(_score, delta));
}

bool ScoreProvider::TryUseScore(std::int32_t cost) {
    // A cost equal to the score passes and leaves 0.
    if (_score < cost) {
        return false;
    }
    _score -= cost;
    _scoreChanged.Raise(ScoreChange(_score, -cost));
    return true;
}

void ScoreProvider::Loose() {
    if (_score == 0) {
        return;
    }
    const auto lost = _score;
    _score = 0;
    _lost.Raise(lost);
}

}  // namespace Kavu::Brask::Application::Scores
