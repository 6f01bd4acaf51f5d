/*
 * Lets other code ask for the hub's current score to be displayed.
 */
#pragma once

namespace Kavu::Brask::Application::Scores {

struct ISafeSpaceScorePresenter {
    virtual ~ISafeSpaceScorePresenter() = default;

    virtual void ShowScore() = 0;
};

}  // namespace Kavu::Brask::Application::Scores
