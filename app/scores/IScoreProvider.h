#pragma once

#include <cstdint>

#include "app/ILosable.h"
#include "app/progresses/score/IScoreProgress.h"
#include "app/scores/ScoreChange.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Application::Scores {

struct IScoreProvider : public virtual ILosable, public virtual Progresses::Score::IScoreProgress {
    using Bases = Platform::DI::List<ILosable, Progresses::Score::IScoreProgress>;

    // Raised on every update, also for a delta of 0.
    virtual Platform::Engine::EventView<const ScoreChange&> ScoreChanged() = 0;
    virtual void UpdateScore(std::int32_t delta) = 0;
    // A cost above the score changes nothing and raises nothing; a cost equal to it is accepted.
    virtual bool TryUseScore(std::int32_t cost) = 0;
};

}  // namespace Kavu::Brask::Application::Scores
