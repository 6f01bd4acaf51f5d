/*
 * Turns the player's damage upgrade into a new DamagePerHit on each request.
 */
#include "persons/player/PlayerDamagePerHitFactory.h"

#include <utility>

#include "persons/health/damage/DamagePerHit.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

PlayerDamagePerHitFactory::PlayerDamagePerHitFactory(
    Platform::DI::Func<Application::Upgrades::Upgradables::IDamagePerHitUpgradable> damagePerHitUpgradableFunc)
    : _damagePerHitUpgradableFunc(std::move(damagePerHitUpgradableFunc)) {}

std::shared_ptr<Damage::IDamagePerHit> PlayerDamagePerHitFactory::Create() {
    // Both the upgradable and its value are looked up on this call; the constructor stores the
    // function without calling it.
    return std::make_shared<Damage::DamagePerHit>(_damagePerHitUpgradableFunc()->GetValue()->Value());
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
