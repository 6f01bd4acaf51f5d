/*
 * Moves the hub character through arrival, standing up, drinking and sitting down, setting
 * animator parameters together with the matching camera, can, sound and root motion calls. The
 * returned tasks last as long as the camera move or delay they await, not as long as the sound.
 * The delays take their token from one cancellation source, so a single Dispose reaches waits
 * begun by different moves. Sitting down hides the can that PrepareToDrink showed and takes the
 * camera back from where StandUpAsync sent it.
 */
#include "scenes/safe_spaces/players/SafeSpacePlayerPresenter.h"

#include <utility>

#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "app/TeleportationKind.h"
#include "platform/async/Waits.h"

namespace Kavu::Brask::SafeSpaces::Players {

using Application::Episodes::Playthrough::TeleportKind;
using Audio::Sounds::SafeSpaceSoundKind;
using Generated::Enums::Animators::Parameters::AnimatorParameter;

SafeSpacePlayerPresenter::SafeSpacePlayerPresenter(
    std::shared_ptr<Core::Animations::IKavuAnimator<>> animator, std::shared_ptr<ICanController> canController,
    std::shared_ptr<Cameras::ISafeSpaceCameraPresenter> cameraPresenter,
    std::shared_ptr<Gameplay::ISafeSpaceRootMotionController> rootMotionController,
    std::shared_ptr<Application::ITeleportPresenterFactory> teleportPresenterFactory,
    Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProviderFunc,
    std::shared_ptr<SoundController> soundController)
    : _animator(std::move(animator)),
      _canController(std::move(canController)),
      _cameraPresenter(std::move(cameraPresenter)),
      _rootMotionController(std::move(rootMotionController)),
      _teleportPresenterFactory(std::move(teleportPresenterFactory)),
      _playthroughProviderFunc(std::move(playthroughProviderFunc)),
      _soundController(std::move(soundController)) {}

// Start does no work and ignores its token; the arrival runs when PlayAsync is called.
Platform::Async::Task<> SafeSpacePlayerPresenter::StartAsync(Platform::Async::CancellationToken) {
    return Platform::Async::CompletedTask();
}

void SafeSpacePlayerPresenter::Dispose() {
    _cancellationTokenSource.Cancel();
}

// The character's moves share one audio source, which refuses a clip while another plays: each move's sound cuts the
// one before, as a stand-up tapped while the sit-down sound still plays would otherwise fail the hub's menu.
void SafeSpacePlayerPresenter::PlaySound(SafeSpaceSoundKind kind) {
    _soundController->Stop();
    // Forgotten, so a move's length comes from its own waits and not from the clip's.
    _soundController->PlayAsync(kind, false).Forget();
}

Platform::Async::Task<> SafeSpacePlayerPresenter::PlayAsync() {
    // The provider is resolved at the call, not in the constructor, so the teleport kind is the
    // one in force when the arrival plays.
    const auto teleportKind = _playthroughProviderFunc()->TeleportKind();
    if (teleportKind != TeleportKind::None) {
        const auto teleport = _teleportPresenterFactory->Create(Application::TeleportationKind::Arrival);
        // Bloody passes true; any other kind except None passes false.
        co_await teleport->TeleportAsync(teleportKind == TeleportKind::Bloody);
    } else {
        // With no arrival teleport to run, the animator is enabled directly here.
        _animator->SetEnabled(true);
    }
    const auto token = _cancellationTokenSource.Token();
    // The 2000 ms start after the teleport has finished, so an arrival with a teleport records the
    // position later than one without.
    co_await Platform::Async::Delay(FixPositionDelayMs, token);
    if (!token.IsCancellationRequested()) {
        _rootMotionController->FixPosition();
    }
}

Platform::Async::Task<> SafeSpacePlayerPresenter::StandUpAsync() {
    PlaySound(SafeSpaceSoundKind::StandUp);
    _animator->SetParameter(AnimatorParameter::Forward);
    // The 500 ms are added after the camera move, not run beside it: a camera move of 800 ms gives
    // a stand-up of about 1300 ms.
    co_await _cameraPresenter->SetUpgradesCameraAsync();
    co_await Platform::Async::Delay(StandUpDelayMs, _cancellationTokenSource.Token());
}

void SafeSpacePlayerPresenter::PrepareToDrink(VendingMachines::CanColor canColor) {
    // Uses the same Forward parameter as StandUpAsync, so what it leads to depends on the
    // animator's state at the call.
    _animator->SetParameter(AnimatorParameter::Forward);
    _canController->ShowCan(canColor);
}

Platform::Async::Task<> SafeSpacePlayerPresenter::DrinkAsync() {
    PlaySound(SafeSpaceSoundKind::Drink);
    _animator->SetParameter(AnimatorParameter::Attack);
    co_await Platform::Async::Delay(DrinkMs, _cancellationTokenSource.Token());
}

Platform::Async::Task<> SafeSpacePlayerPresenter::SitDownAsync() {
    // This and the can's removal run beside the camera move, both counted from the call. The
    // caller's task does not wait for them, so it can complete before the sound starts if the
    // camera settles within 1000 ms.
    PlaySoundAfterAsync(SitDownSoundDelayMs, SafeSpaceSoundKind::SitDown).Forget();
    HideCanAfterAsync(HideCanDelayMs).Forget();
    _animator->SetParameter(AnimatorParameter::Backward);
    co_await _cameraPresenter->SetStandardCameraAsync();
    // A camera that settles as its scene goes away must not lead to the gone character.
    _cancellationTokenSource.Token().ThrowIfCancellationRequested();
    // Recorded after the camera has settled, so the caller resumes with the position already
    // fixed.
    _rootMotionController->FixPosition();
}

Platform::Async::Task<> SafeSpacePlayerPresenter::PlaySoundAfterAsync(std::int64_t delayMs, SafeSpaceSoundKind kind) {
    co_await Platform::Async::Delay(delayMs, _cancellationTokenSource.Token());
    PlaySound(kind);
}

Platform::Async::Task<> SafeSpacePlayerPresenter::HideCanAfterAsync(std::int64_t delayMs) {
    co_await Platform::Async::Delay(delayMs, _cancellationTokenSource.Token());
    _canController->HideCan();
}

}  // namespace Kavu::Brask::SafeSpaces::Players
