/*
 * The score display as the presenters drive it: SetScore leaves nothing to wait for, while the
 * animated change, the loss and the visibility switch each return a task to await or forget.
 */
#pragma once

#include <cstdint>

#include "app/scores/ScoreChange.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Scores {

struct IScoreDisplayController {
    virtual ~IScoreDisplayController() = default;

    virtual Platform::Async::Task<> SetScoreAnimatedAsync(ScoreChange change) = 0;
    virtual void SetScore(std::int32_t score) = 0;
    virtual Platform::Async::Task<> LooseAsync(std::int32_t score) = 0;
    virtual Platform::Async::Task<> ShowAsync(bool visible) = 0;
};

}  // namespace Kavu::Brask::Application::Scores
