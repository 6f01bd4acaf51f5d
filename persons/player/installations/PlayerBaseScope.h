#pragma once

#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "persons/installations/PersonScope.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

// What every player's scope shares: the person recipe, then the player's factories, cameras, fighting, own
// services, animator, handling loop, hits and teleports. When its component starts, the player's tap handler is
// handed to the canvas's subscriber, so that taps on the canvas reach it.
class PlayerBaseScope
    : public Persons::Installations::PersonScope<Generated::Enums::Animators::States::PlayerAnimatorState> {
public:
    void OnStart() override;

protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
