/*
 * Carries out the dog's answer to an item it has reached. For the player the steps follow strictly
 * one after another: the presentation plays out, the facing is put right, the run is asked for,
 * and its state is awaited. Any other item ends in an exception.
 */
#include "enemies/dogs/reached/DogReached.h"

#include <utility>

#include "platform/engine/Errors.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Reached {

DogPlayerHandler::DogPlayerHandler(
    std::shared_ptr<Core::Animations::IAnimatorRouter<DogState>> animatorRouter,
    Platform::DI::Func<Persons::PathItems::IPerson> personFactory,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<IRotationProvider> rotationProvider, std::shared_ptr<IPersonPresenterImpl> personPresenter,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<DogState>> animatorStateAwaiter)
    : ItemHandler(std::move(animatorRouter)),
      _personFactory(std::move(personFactory)),
      _animationPresenter(std::move(animationPresenter)),
      _rotationProvider(std::move(rotationProvider)),
      _personPresenter(std::move(personPresenter)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)) {}

Platform::Async::Task<> DogPlayerHandler::HandleInternalAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    auto played = _personPresenter->PlayAsync();
    co_await played;
    const auto dog = _personFactory();
    // Tested after the presentation, so it goes by where the two stand then. A player 20 behind
    // turns the dog, one 20 ahead does not. The path direction and the rotation are flipped
    // together, or the dog would face one way and move the other.
    if (dog->IsItBehindMe(*nextItem)) {
        dog->SetBackwardDirection(!dog->BackwardDirection());
        _rotationProvider->InvertRotation();
    }
    const auto run = _animationPresenter->Run(false);
    auto started = run->Started();
    co_await started;
    // RunSetRun is the state that asks for speed 6 and starts the running sound, so the reaction
    // lasts until the dog is really running.
    auto running = _animatorStateAwaiter->AwaitForStateStart(DogState::RunSetRun);
    co_await running;
}

Platform::Async::Task<> DogOtherHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>>) {
    throw Platform::Engine::NotImplementedError();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Reached
