#pragma once

#include <cstdint>

namespace Kavu::Brask::Application::Scores {

// One change of the score: the score after it and the signed change.
class ScoreChange {
public:
    ScoreChange(std::int32_t currentScore, std::int32_t delta) : _currentScore(currentScore), _delta(delta) {}

    std::int32_t CurrentScore() const { return _currentScore; }
    std::int32_t Delta() const { return _delta; }

    bool operator==(const ScoreChange&) const = default;

private:
    std::int32_t _currentScore;
    std::int32_t _delta;
};

}  // namespace Kavu::Brask::Application::Scores
