/*
 * Dresses the player by calling the skins controller, the weapon controller and the provider of
 * the animator's controller. Both methods make their changes first and only then wait a frame, so
 * whoever awaits them resumes with the changes already requested.
 */
#include "persons/player/skins/PlayerSkinPresenter.h"

#include <utility>

#include "persons/player/skins/PlayerSkin.h"
#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins {

PlayerSkinPresenter::PlayerSkinPresenter(
    std::shared_ptr<IPlayerSkinsController> playerSkinsController,
    std::shared_ptr<Weapons::IWeaponController> weaponController,
    std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerProvider<Override>> animatorControllerProvider,
    Platform::Async::CancellationToken token)
    : _playerSkinsController(std::move(playerSkinsController)),
      _weaponController(std::move(weaponController)),
      _animatorControllerProvider(std::move(animatorControllerProvider)),
      _token(std::move(token)) {}

Platform::Async::Task<> PlayerSkinPresenter::ApplyHospitalStreetSkinAsync() {
    // Comes first because it throws when no hospital skin was found; the saw and the animator are
    // then left untouched.
    _playerSkinsController->Apply(PlayerSkin::Hospital);
    // Besides showing the saw, this makes HasWeapon() true.
    _weaponController->ShowSaw(true);
    _animatorControllerProvider->SetAnimatorController(Override::GiantBoss);
    co_await Platform::Async::NextFrame(_token);
}

Platform::Async::Task<> PlayerSkinPresenter::ApplyGameplaySkinAsync() {
    _playerSkinsController->Apply(PlayerSkin::Gameplay);
    co_await Platform::Async::NextFrame(_token);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins
