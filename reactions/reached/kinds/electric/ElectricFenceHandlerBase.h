#pragma once

#include <memory>
#include <string_view>

#include "animation/IAnimatorRouter.h"
#include "animation/IAnimatorStateAwaiter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "app/audio/controllers/IAudioController.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/items/traps/electric/IElectricFence.h"
#include "gameplay/positioning/IJumpProvider.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/scene/audio/AtmosphereSoundKind.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/health/health/IDeathProvider.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/animations/IPlayerAnimationPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Electric {

// What sets the broken fence's reaction apart from the intact one's.
struct ElectricFenceRow {
    Generated::Enums::Animators::States::PlayerAnimatorState set;
    Generated::Enums::Animators::States::PlayerAnimatorState hitReactState;
    // The intact fence routes first and then switches the camera; the broken one the other way round.
    bool routeBeforeCamera;
    // The fence's own camera on Perfect, right after the tap and again once the run has started.
    bool trapCamera;
    float perfectGap;
    // Jump over and land (intact), or dodge through (broken).
    bool jumpOver;
    // On Bad, the Fight camera at once (intact), or the Wall camera once the fence is near (broken).
    bool fightCameraAtOnce;
    std::string_view unexpectedMessage;
};

// The services of both fence reactions; the broken fence has no jump.
struct ElectricFenceParts {
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;

    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter;
    std::shared_ptr<IPlayerCameraPresenter> cameraPresenter;
    std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter;
    std::shared_ptr<Animations::IPlayerAnimationPresenter> animationPresenter;
    std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter;
    std::shared_ptr<Health::IDeathProvider> deathProvider;
    std::shared_ptr<IJumpProvider> jumpProvider;
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter;
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<Persons::Enemies::Hobos::Chasers::IHoboChaser>> chaserProvider;
    std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::AtmosphereSoundKind>> soundController;
    Platform::Async::CancellationToken scopeCancellation;
};

// Both fences: the looped electric sound from the start; Perfect drops the chasing hobo, gets past and stops the
// sound 1000 ms after its last step; Bad runs into the fence, is shocked and dies, the sound left on.
class ElectricFenceHandlerBase : public virtual Handling::IItemHandler, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Handling::IItemHandler>;

    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

protected:
    ElectricFenceHandlerBase(ElectricFenceParts parts, const ElectricFenceRow& row);

private:
    using Fence = Traps::Electric::IElectricFence;

    void RouteAndSwitchCamera();
    Platform::Async::Task<> PassAsync(std::shared_ptr<Fence> fence);
    Platform::Async::Task<> GetPastAsync();
    Platform::Async::Task<> ShockedAsync(std::shared_ptr<Fence> fence);
    Platform::Async::Task<> StopSoundLaterAsync();

    ElectricFenceParts _parts;
    const ElectricFenceRow& _row;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Electric
