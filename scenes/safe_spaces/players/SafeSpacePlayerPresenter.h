/*
 * Declares the presenter that other hub code calls to move the character, registered under its own
 * interface and the container's start and dispose interfaces. Its public methods are separate
 * steps with no check of their order: the caller has to stand the character up, prepare the can,
 * drink and sit down in a sensible sequence. The private helpers add delayed effects that run
 * beside a step. The timings are public constants, in milliseconds.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "animation/IKavuAnimator.h"
#include "app/ITeleportPresenter.h"
#include "app/audio/controllers/IAudioController.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "gameplay/positioning/ISafeSpaceRootMotionController.h"
#include "platform/async/Cancellation.h"
#include "platform/di/Func.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/safe_spaces/audio/sounds/SafeSpaceSoundKind.h"
#include "scenes/safe_spaces/cameras/ISafeSpaceCameraPresenter.h"
#include "scenes/safe_spaces/players/ICanController.h"
#include "scenes/safe_spaces/players/ISafeSpacePlayerPresenter.h"

namespace Kavu::Brask::SafeSpaces::Players {

// Every wait of the character, the ones nobody awaits included, ends with the hub's scope: once the scene is
// unloaded nothing here touches its objects.
class SafeSpacePlayerPresenter : public virtual ISafeSpacePlayerPresenter,
                                 public virtual Platform::DI::IAsyncStartEntry,
                                 public virtual Platform::DI::IDisposable,
                                 public virtual Platform::Engine::Managed {
public:
    using SoundController = Application::Audio::Controllers::IAudioController<Audio::Sounds::SafeSpaceSoundKind>;
    using Interfaces =
        Platform::DI::List<ISafeSpacePlayerPresenter, Platform::DI::IAsyncStartEntry, Platform::DI::IDisposable>;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Core::Animations::IKavuAnimator<>>, std::shared_ptr<ICanController>,
        std::shared_ptr<Cameras::ISafeSpaceCameraPresenter>, std::shared_ptr<Gameplay::ISafeSpaceRootMotionController>,
        std::shared_ptr<Application::ITeleportPresenterFactory>,
        Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider>, std::shared_ptr<SoundController>>;

    // Counted from the end of the arrival teleport, or from the call of PlayAsync when there is
    // none.
    static constexpr std::int64_t FixPositionDelayMs = 2000;
    // Extra time after the upgrades camera is set, before the stand-up counts as done.
    static constexpr std::int64_t StandUpDelayMs = 500;
    // The whole length of DrinkAsync; a longer animation or sound would outlast the task.
    static constexpr std::int64_t DrinkMs = 3000;
    // Counted from the start of SitDownAsync, like the sound's delay: the can goes at 200 ms and
    // the sound follows 800 ms later.
    static constexpr std::int64_t HideCanDelayMs = 200;
    static constexpr std::int64_t SitDownSoundDelayMs = 1000;

    // The parameters have the same types and order as Inject; a change to one needs the same
    // change in the other.
    SafeSpacePlayerPresenter(
        std::shared_ptr<Core::Animations::IKavuAnimator<>> animator, std::shared_ptr<ICanController> canController,
        std::shared_ptr<Cameras::ISafeSpaceCameraPresenter> cameraPresenter,
        std::shared_ptr<Gameplay::ISafeSpaceRootMotionController> rootMotionController,
        std::shared_ptr<Application::ITeleportPresenterFactory> teleportPresenterFactory,
        Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProviderFunc,
        std::shared_ptr<SoundController> soundController);

    // Returns at once. The can it shows stays until SitDownAsync hides it, as no other method here
    // does so.
    void PrepareToDrink(VendingMachines::CanColor canColor) override;
    Platform::Async::Task<> DrinkAsync() override;
    Platform::Async::Task<> StandUpAsync() override;
    // Completes once the standard camera is set and the position fixed; throws instead if the
    // scope was cancelled while the camera moved.
    Platform::Async::Task<> SitDownAsync() override;
    // Without a teleport to show, the character simply appears; the seated position is recorded 2 s in.
    Platform::Async::Task<> PlayAsync() override;

    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;
    void Dispose() override;

private:
    // Stops the current clip before starting the next, so the latest call is the one heard.
    void PlaySound(Audio::Sounds::SafeSpaceSoundKind kind);
    // The clip playing when the delay ends is cut, not the one playing at the call.
    Platform::Async::Task<> PlaySoundAfterAsync(std::int64_t delayMs, Audio::Sounds::SafeSpaceSoundKind kind);
    Platform::Async::Task<> HideCanAfterAsync(std::int64_t delayMs);

    std::shared_ptr<Core::Animations::IKavuAnimator<>> _animator;
    std::shared_ptr<ICanController> _canController;
    std::shared_ptr<Cameras::ISafeSpaceCameraPresenter> _cameraPresenter;
    std::shared_ptr<Gameplay::ISafeSpaceRootMotionController> _rootMotionController;
    std::shared_ptr<Application::ITeleportPresenterFactory> _teleportPresenterFactory;
    // A function and not the provider itself, so the lookup waits until PlayAsync needs it.
    Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> _playthroughProviderFunc;
    std::shared_ptr<SoundController> _soundController;
    // Cancelled by Dispose and not replaced afterwards, so the presenter cannot be used for new
    // moves once disposed.
    Platform::Async::CancellationSource _cancellationTokenSource;
};

}  // namespace Kavu::Brask::SafeSpaces::Players
