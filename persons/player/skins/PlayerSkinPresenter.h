#pragma once

#include <memory>

#include "animation/overrides/IAnimatorControllerProvider.h"
#include "animation_tables/animators/clips/PlayerAnimatorOverride.h"
#include "persons/player/skins/IPlayerSkinPresenter.h"
#include "persons/player/skins/IPlayerSkinsController.h"
#include "persons/player/weapons/IWeaponController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins {

// Each skin completes one frame after it was put on, once the animator has taken a new variant.
class PlayerSkinPresenter final : public virtual IPlayerSkinPresenter, public virtual Platform::Engine::Managed {
public:
    using Override = Generated::Animators::Clips::PlayerAnimatorOverride;
    using Inject =
        Platform::DI::Args<std::shared_ptr<IPlayerSkinsController>, std::shared_ptr<Weapons::IWeaponController>,
                           std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerProvider<Override>>,
                           Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<IPlayerSkinPresenter>;

    PlayerSkinPresenter(
        std::shared_ptr<IPlayerSkinsController> playerSkinsController,
        std::shared_ptr<Weapons::IWeaponController> weaponController,
        std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerProvider<Override>> animatorControllerProvider,
        Platform::Async::CancellationToken token);

    // The hospital street: its skin, the saw in hand and the giant boss's variant.
    Platform::Async::Task<> ApplyHospitalStreetSkinAsync() override;
    // Leaves the weapons and the variant as they are.
    Platform::Async::Task<> ApplyGameplaySkinAsync() override;

private:
    std::shared_ptr<IPlayerSkinsController> _playerSkinsController;
    std::shared_ptr<Weapons::IWeaponController> _weaponController;
    std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerProvider<Override>> _animatorControllerProvider;
    Platform::Async::CancellationToken _token;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Skins
