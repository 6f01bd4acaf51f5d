/*
 * Starts the giant's run when its loop reaches the player, and waits for the start alone; the item
 * passed in isn't used.
 */
#include "scenes/hospital_street/persons/giants/reached/GiantBossReached.h"

#include <utility>

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Reached::Players {

GiantBossPlayerHandler::GiantBossPlayerHandler(
    std::shared_ptr<Core::Animations::IAnimatorRouter<State>> animatorRouter,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter)
    : ItemHandler(std::move(animatorRouter)), _animationPresenter(std::move(animationPresenter)) {}

Platform::Async::Task<> GiantBossPlayerHandler::HandleInternalAsync(
    std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>>) {
    // Held in a local so that the run outlives the suspension below.
    const auto run = _animationPresenter->Run(false);
    auto running = run->Started();
    co_await running;
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Reached::Players
