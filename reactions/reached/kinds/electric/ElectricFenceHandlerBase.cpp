/*
 * Drives the reaction to an electric fence, reading the differences between fences from a row of
 * settings instead of from overrides. HandleAsync starts the sound, sets animator state and
 * camera, awaits the tap and hands the fence to PassAsync or ShockedAsync. Each of these waits for
 * its own gap before the player acts. The asynchronous camera moves and the delayed stop of the
 * sound are forgotten, so they overlap the main sequence.
 */
#include "reactions/reached/kinds/electric/ElectricFenceHandlerBase.h"

#include <string>
#include <utility>

#include "core/utils/logs/KavuException.h"
#include "core/utils/types/CheckedCast.h"
#include "platform/async/Waits.h"
#include "reactions/reached/kinds/ScopedGap.h"
#include "reactions/reached/kinds/ShownBar.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Electric {

namespace Async = Platform::Async;
using Cameras::CameraKind;
using Hits::HitPlace;
using Timings::Pendulum::Timings::Timing;

// The row is kept by reference and has to outlive the handler: a static row does, while a
// temporary would leave _row dangling.
ElectricFenceHandlerBase::ElectricFenceHandlerBase(ElectricFenceParts parts, const ElectricFenceRow& row)
    : _parts(std::move(parts)), _row(row) {}

Async::Task<> ElectricFenceHandlerBase::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    _parts.soundController->PlayAsync(Audio::AtmosphereSoundKind::Electric, true).Forget();
    const auto fence = Core::Utils::Types::CheckedCast<Fence>(nextItem);
    RouteAndSwitchCamera();
    const auto tap = AwaitShownBarAsync(*_parts.userInputAwaiter, *fence);
    const auto timing = co_await tap;
    if (timing == Timing::Perfect && _row.trapCamera) {
        fence->SetCameraAsync(CameraKind::ElectricFenceTrap).Forget();
    }
    const auto run = _parts.animationPresenter->Run(false)->Started();
    co_await run;
    if (timing == Timing::Perfect) {
        const auto pass = PassAsync(fence);
        co_await pass;
    } else if (timing == Timing::Bad) {
        const auto shocked = ShockedAsync(fence);
        co_await shocked;
    } else {
        throw Core::Utils::Logs::KavuException(std::string(_row.unexpectedMessage)).SetData("degreeOfTiming", timing);
    }
}

void ElectricFenceHandlerBase::RouteAndSwitchCamera() {
    if (_row.routeBeforeCamera) {
        _parts.animatorRouter->SetCurrentState(_row.set);
        _parts.cameraPresenter->SetBrokenElectricFenceCamera();
    } else {
        _parts.cameraPresenter->SetBrokenElectricFenceCamera();
        _parts.animatorRouter->SetCurrentState(_row.set);
    }
}

Async::Task<> ElectricFenceHandlerBase::PassAsync(std::shared_ptr<Fence> fence) {
    if (_row.trapCamera) {
        fence->SetCameraAsync(CameraKind::ElectricFenceTrap).Forget();
    }
    // Placed before the gap wait, so the chase is called off for the final approach and not just
    // after the fence.
    _parts.chaserProvider->StopChasing();
    const auto near = AwaitGapInScopeAsync(*_parts.gapAwaiter, _row.perfectGap, fence, _parts.scopeCancellation);
    co_await near;
    const auto past = GetPastAsync();
    co_await past;
    // The delay runs on its own, so the handler completes once the player is past instead of a
    // second later.
    StopSoundLaterAsync().Forget();
}

// The dodge path returns as soon as the dodge has started. The jump path waits for the whole jump,
// then requests the hit reaction without awaiting it. The delay before the sound stops is counted
// from these points.
Async::Task<> ElectricFenceHandlerBase::GetPastAsync() {
    if (!_row.jumpOver) {
        const auto dodge = _parts.animationPresenter->Dodge(HitPlace::Undefined, false)->Started();
        co_await dodge;
        co_return;
    }
    const auto jump = _parts.jumpProvider->JumpAsync(3.8F, 5.0F);
    co_await jump;
    _parts.cameraPresenter->SetRunCamera();
    _parts.animationPresenter->HitReact(HitPlace::Undefined, true);
}

Async::Task<> ElectricFenceHandlerBase::ShockedAsync(std::shared_ptr<Fence> fence) {
    if (_row.fightCameraAtOnce) {
        _parts.cameraPresenter->SetFightCameraAsync().Forget();
    }
    const auto near = AwaitGapInScopeAsync(*_parts.gapAwaiter, 1.8F, fence, _parts.scopeCancellation);
    co_await near;
    if (!_row.fightCameraAtOnce) {
        _parts.cameraPresenter->SetWallCamera();
    }
    const auto runInto = _parts.animationPresenter->Fail(true)->Started();
    co_await runInto;
    // The effect waits for the animator to enter the row's hit-react state, so it does not show
    // while the player is still running in. The death is reported after the effect has ended.
    const auto hitReact = _parts.animatorStateAwaiter->AwaitForStateStart(_row.hitReactState);
    co_await hitReact;
    const auto shock = fence->ElectricShockEffectController()->ShowAsync();
    co_await shock;
    _parts.deathProvider->Die();
}

Async::Task<> ElectricFenceHandlerBase::StopSoundLaterAsync() {
    const auto delay = Async::Delay(1000, _parts.scopeCancellation);
    co_await delay;
    _parts.soundController->Stop();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Electric
