/*
 * Puts together the container recipe that players share and connects the player to tap input once
 * the scope starts. RegisterInstallers only names installers while the scope is being composed;
 * OnStart comes later and resolves its two services from the finished container. Those services
 * exist only if the composition went through, which is why OnStart checks the container first.
 */
#include "persons/player/installations/PlayerBaseScope.h"

#include "animation/RootMotionAnimatorInstaller.h"
#include "animation_tables/animators/installers/PlayerAnimatorInstaller.h"
#include "animation_tables/factories/by_key/PlayerAttackAnimationClipsByStatesFactoryInstaller.h"
#include "app/TeleportInstaller.h"
#include "persons/fightings/CanFightInstaller.h"
#include "persons/health/hits/HittableInstaller.h"
#include "persons/player/animations/set_transitions/PlayerAnimatorSetTransitionInstaller.h"
#include "persons/player/cameras/PlayerGameplayCameraInstaller.h"
#include "persons/player/installations/PlayerBaseInstaller.h"
#include "persons/player/installations/PlayerHandlerProcessorInstaller.h"
#include "reactions/generated/factories/by_key/FightingAttackingFactoryInstaller.h"
#include "reactions/generated/factories/by_key/FightingKillingFactoryInstaller.h"
#include "reactions/generated/factories/by_key/PlayerItemHandlerFactoryInstaller.h"
#include "reactions/generated/factories/by_key/PlayerReachedItemGapFactoryInstaller.h"
#include "reactions/generated/factories/by_key/PlayerTimingActionsFactoryInstaller.h"
#include "reactions/reached/kinds/enemies/installations/PlayerReachedEnemyInstaller.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/installations/PlayerTimingsInstaller.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations {

using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;

void PlayerBaseScope::OnStart() {
    // A scope whose composition failed has said so already; it has no handler to hand over.
    if (!Container()) {
        return;
    }
    // Both services are resolved before anything is handed over, so a lookup that throws leaves
    // the subscriber as it was.
    const auto handler = Resolve<Timings::Input::IUserInputHandler>();
    const auto subscriber = Resolve<Timings::Input::IUserInputSubscriber>();
    subscriber->RegisterUserInputHandler(handler);
}

// Adds to the base recipe instead of replacing it. A derived scope that overrides this again has
// to call this version in the same way, or it loses the player's installers.
void PlayerBaseScope::RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) {
    // The qualified name calls the base version; an unqualified call would come back to this
    // override and recurse without end. It goes first so that the person's registrations precede
    // the player's, which matters wherever a later registration takes the place of an earlier one.
    PersonScope::RegisterInstallers(registrar);
    // RootMotionAnimatorInstaller is given the same state enum as the PersonScope base in the
    // header. The two must change together, or the person and its root-motion animator would be
    // typed on different states.
    registrar.RegisterInstaller<Generated::Factories::ByKey::PlayerItemHandlerFactoryInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::PlayerReachedItemGapFactoryInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::PlayerTimingActionsFactoryInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::FightingAttackingFactoryInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::FightingKillingFactoryInstaller>()
        .RegisterInstaller<Cameras::PlayerGameplayCameraInstaller>()
        .RegisterInstaller<Generated::Factories::ByKey::PlayerAttackAnimationClipsByStatesFactoryInstaller>()
        .RegisterInstaller<Fightings::Installations::CanFightInstaller>()
        .RegisterInstaller<Timings::Installations::PlayerTimingsInstaller>()
        .RegisterInstaller<PlayerBaseInstaller>()
        .RegisterInstaller<Core::Animations::RootMotionAnimatorInstaller<PlayerState>>()
        .RegisterInstaller<Generated::Animators::Installers::PlayerAnimatorInstaller>()
        .RegisterInstaller<Animations::SetTransitions::PlayerAnimatorSetTransitionInstaller>()
        .RegisterInstaller<PlayerHandlerProcessorInstaller>()
        .RegisterInstaller<Reached::Kinds::Enemies::Installations::PlayerReachedEnemyInstaller>()
        .RegisterInstaller<Hits::HittableInstaller>()
        .RegisterInstaller<Application::TeleportInstaller>();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Installations
