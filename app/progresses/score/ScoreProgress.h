/*
 * Holds a score as a plain number, either given directly or copied once from another score source.
 * Later changes in that source do not reach the record.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/progresses/score/IScoreProgress.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Progresses::Score {

class ScoreProgress : public virtual IScoreProgress, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IScoreProgress>;

    ScoreProgress() = default;
    explicit ScoreProgress(const IScoreProgress& progress) : _score(progress.Score()) {}
    // Explicit, so a bare integer cannot silently turn into a score record; negative values are
    // accepted as they are.
    explicit ScoreProgress(std::int32_t score) : _score(score) {}

    // A new record on every call.
    static std::shared_ptr<ScoreProgress> Empty() { return std::make_shared<ScoreProgress>(0); }

    std::int32_t Score() const override { return _score; }
    void SetScore(std::int32_t value) { _score = value; }

private:
    std::int32_t _score = 0;
};

}  // namespace Kavu::Brask::Application::Progresses::Score
