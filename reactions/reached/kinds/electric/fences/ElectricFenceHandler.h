/*
 * Configures the shared fence reaction for the jumping variant and contributes no control flow of
 * its own. The constructor gathers the injected services into an ElectricFenceParts and passes it
 * to the base together with the static Row. From then on the inherited HandleAsync does the work
 * and consults Row wherever the fences differ.
 */
#pragma once

#include <memory>
#include <utility>

#include "reactions/reached/kinds/electric/ElectricFenceHandlerBase.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Electric::Fences {

// Jumps over an intact fence.
class ElectricFenceHandler : public ElectricFenceHandlerBase {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using HoboChaser = Persons::Enemies::Hobos::Chasers::IHoboChaser;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>>, std::shared_ptr<IPlayerCameraPresenter>,
        std::shared_ptr<Timings::Input::IUserInputAwaiter>, std::shared_ptr<Animations::IPlayerAnimationPresenter>,
        std::shared_ptr<Gaps::IGapAwaiter>, std::shared_ptr<Health::IDeathProvider>, std::shared_ptr<IJumpProvider>,
        std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>,
        std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>>,
        std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::AtmosphereSoundKind>>,
        Platform::Async::CancellationToken>;

    // Static storage matters here, because the base keeps a reference to this row. The
    // initializers have to stay in the order in which ElectricFenceRow declares its members. On
    // Perfect the player waits for a gap of 2.3 and jumps; on Bad the base uses its fixed 1.8, so
    // the jump is set off at a gap 0.5 larger than the one for running into the fence.
    static constexpr ElectricFenceRow Row{.set = PlayerState::ElectricFenceSet,
                                          .hitReactState = PlayerState::ElectricFenceSetHitReact,
                                          .routeBeforeCamera = true,
                                          .trapCamera = true,
                                          .perfectGap = 2.3F,
                                          .jumpOver = true,
                                          .fightCameraAtOnce = true,
                                          .unexpectedMessage = "Unexpected degree of timing"};

    // Parameters, the Inject list and the members of ElectricFenceParts share one order, so a new
    // service has to be added at the same position in each. A part left out of the braces would
    // still compile and stay a null pointer. The jump provider is needed because Row sets
    // jumpOver, which sends GetPastAsync down the path that dereferences it.
    ElectricFenceHandler(
        std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
        std::shared_ptr<IPlayerCameraPresenter> cameraPresenter,
        std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
        std::shared_ptr<Animations::IPlayerAnimationPresenter> animationPresenter,
        std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter, std::shared_ptr<Health::IDeathProvider> deathProvider,
        std::shared_ptr<IJumpProvider> jumpProvider,
        std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
        std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> chaserProvider,
        std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::AtmosphereSoundKind>> soundController,
        Platform::Async::CancellationToken scopeCancellation)
        : ElectricFenceHandlerBase({.animatorStateAwaiter = std::move(animatorStateAwaiter),
                                    .cameraPresenter = std::move(cameraPresenter),
                                    .userInputAwaiter = std::move(userInputAwaiter),
                                    .animationPresenter = std::move(animationPresenter),
                                    .gapAwaiter = std::move(gapAwaiter),
                                    .deathProvider = std::move(deathProvider),
                                    .jumpProvider = std::move(jumpProvider),
                                    .animatorRouter = std::move(animatorRouter),
                                    .chaserProvider = std::move(chaserProvider),
                                    .soundController = std::move(soundController),
                                    .scopeCancellation = std::move(scopeCancellation)},
                                   Row) {}
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Electric::Fences
