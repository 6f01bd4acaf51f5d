/*
 * Declares the item handler for dogs, offered to the container as IItemHandler. HandleAsync is the
 * way in and drives the whole meeting, and the two private coroutines change the camera later,
 * when the dog has reacted or has come close. They share the collaborators below, and the object
 * holds no dog or stage of its own: the dog travels as an argument from call to call.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "app/audio/controllers/IAudioController.h"
#include "enemies/IDog.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/scene/audio/AtmosphereSoundKind.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingHandler.h"
#include "timing/input/IUserInputHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Dogs {

// One runner exchange with a dog, which never turns into a fight: the player steps towards it while it reacts on
// its own, and a dog killed in the exchange pays its award. What it starts without awaiting ends with the scope.
class DogHandler : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using Sounds = Application::Audio::Controllers::IAudioController<Audio::AtmosphereSoundKind>;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>, std::shared_ptr<Gaps::IGapAwaiter>,
        std::shared_ptr<IPlayerCameraPresenter>, std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
        std::shared_ptr<Scenarios::ITimingHandler>, std::shared_ptr<Timings::Input::IUserInputAwaiter>,
        std::shared_ptr<Sounds>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    // The parameters follow the order of Inject, so the two lists have to change together.
    DogHandler(std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
               std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
               std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
               std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
               std::shared_ptr<Scenarios::ITimingHandler> timingHandler,
               std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
               std::shared_ptr<Sounds> soundController, Platform::Async::CancellationToken scopeCancellation);

    // Takes the item under its general type and casts it to IDog, so an item that is not a dog
    // must not be passed here.
    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    // This task and the next take the dog by value, because either may still be waiting after
    // HandleAsync has returned.
    Platform::Async::Task<> SwitchDistantCameraAfterReactionAsync(std::shared_ptr<Persons::Enemies::Dogs::IDog> dog);
    Platform::Async::Task<> SwitchFightCameraAtGapAsync(std::shared_ptr<Persons::Enemies::Dogs::IDog> dog);

    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> _animatorRouter;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<IPlayerCameraPresenter> _playerCameraPresenter;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    // Takes the timing that the tap produced, so it cannot be called until the input wait has
    // answered.
    std::shared_ptr<Scenarios::ITimingHandler> _timingHandler;
    std::shared_ptr<Timings::Input::IUserInputAwaiter> _userInputAwaiter;
    std::shared_ptr<Sounds> _soundController;
    // Passed to the gap waits, and tested again before a late camera change.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Dogs
