/*
 * Brings a hobo to life when the player is reached: its person is played, turned round if the
 * player is behind it, and set running. The steps are awaited one after another, so the run is not
 * asked for until a turn has finished.
 */
#include "enemies/hobos/shared/reached/HoboReachedItems.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Reached::Players {

HoboPlayerHandler::HoboPlayerHandler(std::shared_ptr<Core::Animations::IAnimatorRouter<State>> animatorRouter,
                                     std::shared_ptr<IPersonPresenter> personPresenter,
                                     Platform::DI::Func<Persons::PathItems::IPerson> self,
                                     std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter)
    : ItemHandler(std::move(animatorRouter)),
      _personPresenter(std::move(personPresenter)),
      _self(std::move(self)),
      _animationPresenter(std::move(animationPresenter)) {}

Platform::Async::Task<> HoboPlayerHandler::HandleInternalAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    auto played = _personPresenter->PlayAsync();
    co_await played;
    // The cast gives null for a null item or one without a distance; the turn is then skipped and
    // the hobo runs the way it already faces.
    const auto player = std::dynamic_pointer_cast<const IHasDistance>(nextItem);
    if (player && _self()->IsItBehindMe(*player)) {
        const auto turn = _animationPresenter->Turn(false);
        auto turned = turn->Finished();
        co_await turned;
    }
    // Only the start of the run is awaited, so this method does not last as long as the run.
    const auto run = _animationPresenter->Run(false);
    auto running = run->Started();
    co_await running;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Shared::Reached::Players
