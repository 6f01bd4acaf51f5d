/*
 * Switches the gameplay camera when the player's situation changes. Each public method passes a
 * constant row to Switch, or in one case a direction chosen by the caller. The row overload
 * settles the direction, the other finds the transform to follow, and the gameplay camera
 * presenter then carries out the switch. None of these methods is a coroutine: direction and
 * target are read during the call itself, and only the work behind the returned task may go on
 * later. The class keeps no record of the current camera.
 */
#include "persons/player/cameras/PlayerCameraPresenter.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Cameras {

namespace {

using Gameplay::Cameras::CameraKind;
using Direction = PlayerCameraDirection;
using Target = PlayerCameraTarget;

// The fight, enemy-behind, dog and centre presets are made for the forward view only, whichever way the player
// runs; the dog cameras frame the dog, not the player.
constexpr PlayerCameraSwitch BrokenElectricFence{CameraKind::BrokenElectricFence, Direction::Current, Target::Player};
constexpr PlayerCameraSwitch Downhill{CameraKind::Downhill, Direction::Current, Target::Player};
constexpr PlayerCameraSwitch KillNearDownhill{CameraKind::KillNearDownhill, Direction::Current, Target::Player};
constexpr PlayerCameraSwitch Wall{CameraKind::Wall, Direction::Current, Target::Player};
constexpr PlayerCameraSwitch KillNearWall{CameraKind::KillNearWall, Direction::Current, Target::Player};
constexpr PlayerCameraSwitch Chasm{CameraKind::Chasm, Direction::Current, Target::Player};
constexpr PlayerCameraSwitch DodgeRun{CameraKind::DodgeRun, Direction::Current, Target::Player};
constexpr PlayerCameraSwitch Run{CameraKind::Run, Direction::Current, Target::Player};
constexpr PlayerCameraSwitch StandUp{CameraKind::Intro, Direction::Current, Target::Player};
constexpr PlayerCameraSwitch Fight{CameraKind::Fight, Direction::Forward, Target::Player};
constexpr PlayerCameraSwitch FightTutorial{CameraKind::FightTutorial, Direction::Forward, Target::Player};
// Unlike the two fight rows above, this one takes the player's current direction, so it can ask
// for the backward view.
constexpr PlayerCameraSwitch FightPendulum{CameraKind::FightPendulum, Direction::Current, Target::Player};
constexpr PlayerCameraSwitch EnemyBehind{CameraKind::EnemyBehind, Direction::Forward, Target::Player};
// The row's name and its kind differ: this situation asks for TopOfBuilding, just as StandUp asks
// for Intro. Follow the kind, not the row name, when tracing which preset is shown.
constexpr PlayerCameraSwitch ScorpionBoss{CameraKind::TopOfBuilding, Direction::Current, Target::Player};
constexpr PlayerCameraSwitch Enemy{CameraKind::Enemy, Direction::Current, Target::Player};
constexpr PlayerCameraSwitch PlayerFpv{CameraKind::PlayerFpv, Direction::Current, Target::Player};
constexpr PlayerCameraSwitch DogIntro{CameraKind::Dog, Direction::Forward, Target::ReachedEnemy};
constexpr PlayerCameraSwitch DogDistant{CameraKind::DogDistant, Direction::Forward, Target::ReachedEnemy};
constexpr PlayerCameraSwitch Center{CameraKind::Center, Direction::Forward, Target::Player};

}  // namespace

// The initialisers follow the member order of the header, not the parameter order. Each parameter
// feeds exactly one member, so the difference has no effect on the moves.
PlayerCameraPresenter::PlayerCameraPresenter(
    std::shared_ptr<IVelocityProvider> velocityProvider,
    std::shared_ptr<ICameraLookAtAndFollowController> cameraLookAtAndFollowController,
    Core::DI::Instances::ReachedFunc<Enemies::IEnemy> reachedFunc,
    std::shared_ptr<CameraPresenter> gameplayCameraPresenter)
    : _cameraLookAtAndFollowController(std::move(cameraLookAtAndFollowController)),
      _gameplayCameraPresenter(std::move(gameplayCameraPresenter)),
      _reachedFunc(std::move(reachedFunc)),
      _velocityProvider(std::move(velocityProvider)) {}

void PlayerCameraPresenter::SetBrokenElectricFenceCamera() {
    Switch(BrokenElectricFence).Forget();
}
void PlayerCameraPresenter::SetDownhillCamera() {
    Switch(Downhill).Forget();
}
void PlayerCameraPresenter::SetKillNearDownhillCamera() {
    Switch(KillNearDownhill).Forget();
}
void PlayerCameraPresenter::SetWallCamera() {
    Switch(Wall).Forget();
}
void PlayerCameraPresenter::SetKillNearWallCamera() {
    Switch(KillNearWall).Forget();
}
void PlayerCameraPresenter::SetChasmCamera() {
    Switch(Chasm).Forget();
}
// The caller decides the direction here and the velocity provider is not asked: true gives the
// backward run view even while the provider reports forward. The Run row cannot serve this
// overload, since its direction is read from the provider.
void PlayerCameraPresenter::SetRunCamera(bool backwardDirection) {
    Switch(CameraKind::Run, backwardDirection, Target::Player).Forget();
}
void PlayerCameraPresenter::SetDodgeRunCamera() {
    Switch(DodgeRun).Forget();
}
void PlayerCameraPresenter::SetRunCamera() {
    Switch(Run).Forget();
}
void PlayerCameraPresenter::SetStandUpCamera() {
    Switch(StandUp).Forget();
}
Platform::Async::Task<> PlayerCameraPresenter::SetFightCameraAsync() {
    return Switch(Fight);
}
Platform::Async::Task<> PlayerCameraPresenter::SetFightTutorialCameraAsync() {
    return Switch(FightTutorial);
}
void PlayerCameraPresenter::SetFightPendulumCamera() {
    Switch(FightPendulum).Forget();
}
void PlayerCameraPresenter::SetEnemyBehindCamera() {
    Switch(EnemyBehind).Forget();
}
void PlayerCameraPresenter::SetScorpionBossCamera() {
    Switch(ScorpionBoss).Forget();
}
void PlayerCameraPresenter::SetEnemyCamera() {
    Switch(Enemy).Forget();
}
void PlayerCameraPresenter::SetPlayerFpvCamera() {
    Switch(PlayerFpv).Forget();
}
// The target is resolved inside this call, before a task exists, so a missing reached enemy throws
// straight at the caller and not when the task is awaited.
Platform::Async::Task<> PlayerCameraPresenter::SetDogIntroCameraAsync() {
    return Switch(DogIntro);
}
// Forget covers only the task that Switch returns; the throw for a missing enemy comes earlier and
// still reaches the caller.
void PlayerCameraPresenter::SetDogDistantCamera() {
    Switch(DogDistant).Forget();
}
void PlayerCameraPresenter::SetCenterCamera() {
    Switch(Center).Forget();
}

// A Forward row short-circuits the test, so the provider is not asked. With the player running
// backward, EnemyBehind still gives false, while Downhill, a Current row, gives true.
Platform::Async::Task<> PlayerCameraPresenter::Switch(const PlayerCameraSwitch& row) {
    const bool backwardDirection = row.direction == Direction::Current && _velocityProvider->BackwardDirection();
    return Switch(row.kind, backwardDirection, row.target);
}

Platform::Async::Task<> PlayerCameraPresenter::Switch(CameraKind kind, bool backwardDirection, Target target) {
    // The target is read before the switch, so a missing reached enemy leaves the live camera as it was.
    auto transform = TargetTransform(target);
    return _gameplayCameraPresenter->SetCameraAsync(kind, backwardDirection, std::move(transform));
}

// Looks the transform up anew for each switch, so a dog camera aims at the enemy reached at that
// moment. Reaching another enemy later does not retarget it from here; that takes a further
// switch.
std::shared_ptr<Platform::Engine::Transform> PlayerCameraPresenter::TargetTransform(Target target) const {
    if (target == Target::ReachedEnemy) {
        return _reachedFunc.Create()->CameraLookAtAndFollowTransform();
    }
    return _cameraLookAtAndFollowController->CameraLookAtAndFollowTransform();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Cameras
