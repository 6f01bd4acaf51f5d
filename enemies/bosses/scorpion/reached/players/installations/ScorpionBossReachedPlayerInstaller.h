/*
 * Registers two singletons for the boss's chase, one of them a general template bound to the
 * boss's own animator states.
 */
#pragma once

#include "animation_tables/enums/animators/states/ScorpionBossAnimatorState.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/bosses/scorpion/chasers/ScorpionBossChaserImpl.h"
#include "enemies/chasers/ChaserPositioner.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Players::Installations {

// The boss's chaser part and the positioner that places it by the player.
class ScorpionBossReachedPlayerInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // The positioner is generic over the state enum, and the interface it offers carries the same
    // enum. Registered for ScorpionBossAnimatorState, it serves only those who ask for a
    // positioner of that enum.
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Chasers::ScorpionBossChaserImpl>()
            .RegisterSingleton<
                Persons::Chasers::ChaserPositioner<Generated::Enums::Animators::States::ScorpionBossAnimatorState>>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Reached::Players::Installations
