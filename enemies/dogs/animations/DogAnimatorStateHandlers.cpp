/*
 * Acts on three of the dog's animator states: the run switches its sound on and off, the end of
 * the fall brings the body to rest, and the passage out of the bite cross-fades onward.
 */
#include "enemies/dogs/animations/DogAnimatorStateHandlers.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Animations::StateHandlers {

RunDogAnimatorStateHandler::RunDogAnimatorStateHandler(
    std::shared_ptr<Sounds::IDogAnimationSoundController> animationSoundController)
    : _animationSoundController(std::move(animationSoundController)) {}

void RunDogAnimatorStateHandler::HandleStateStarted() {
    _animationSoundController->Run();
}

void RunDogAnimatorStateHandler::HandleStateFinished() {
    _animationSoundController->Stop();
}

DieDogAnimatorStateHandler::DieDogAnimatorStateHandler(std::shared_ptr<IVelocityProvider> velocityProvider)
    : _velocityProvider(std::move(velocityProvider)) {}

void DieDogAnimatorStateHandler::HandleStateAnimationFinished() {
    // The state asks for -3 at its start; this zero takes its place once the animation ends, or
    // the fallen dog would keep its backward speed.
    _velocityProvider->SetVelocity(0.0F);
}

GoToKillSetDogAnimatorStateHandler::GoToKillSetDogAnimatorStateHandler(
    std::shared_ptr<Core::Animations::IKavuAnimator<DogState>> animator)
    : _animator(std::move(animator)) {}

void GoToKillSetDogAnimatorStateHandler::HandleStateStarted() {
    _animator->CrossFade(DogState::KillSet, false);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Animations::StateHandlers
