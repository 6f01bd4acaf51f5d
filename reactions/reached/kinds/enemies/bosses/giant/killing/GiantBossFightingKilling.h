/*
 * Declares the killing that ends the encounter with the giant, offered through the
 * IFightingKilling interface. The collaborators arrive through the constructor and are kept for
 * the object's life; no member records progress, as the state of a running kill lives in its
 * coroutines. KillEnemyAsync drives the whole sequence and calls PrayForTheGirlAsync for its last
 * part, which counts on the strike being over and the saw dropped.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation/IKavuAnimator.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "gameplay/cameras/IGameplayCameraPresenter.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/attack/gaps/IAttackGapAwaiterFactory.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/player/weapons/ISawController.h"
#include "platform/async/Cancellation.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/killings/IFightingKilling.h"
#include "scenes/hospital_street/persons/girls/chasers/IGirlChaser.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Giant::Killing {

// The player steps back, runs in once the beaten giant is out of the kill's reach, strikes once, drops the saw and
// prays while the girl comes to it; the distant camera comes last. Without a girl to come, the kill fails with
// "Chaser is not issued" once the praying has started. The giant pays nothing.
class GiantBossFightingKilling : public virtual Killings::IFightingKilling, public virtual Platform::Engine::Managed {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using GirlChaserProvider =
        Spawning::Deactivation::IChaserProvider<HospitalStreet::Persons::Girls::Chasers::IGirlChaser>;
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                                      std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>>,
                                      std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>>,
                                      std::shared_ptr<Attack::Presenters::ICanAttackImpl>,
                                      std::shared_ptr<Core::Animations::IKavuAnimator<PlayerState>>,
                                      std::shared_ptr<Weapons::ISawController>, std::shared_ptr<GirlChaserProvider>,
                                      std::shared_ptr<Cameras::IGameplayCameraPresenter>,
                                      Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<Killings::IFightingKilling>;

    // The parameters follow the order of the Inject list above; change the two together.
    GiantBossFightingKilling(
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
        std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> attackGapAwaiterFactory,
        std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
        std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
        std::shared_ptr<Core::Animations::IKavuAnimator<PlayerState>> playerAnimator,
        std::shared_ptr<Weapons::ISawController> sawController, std::shared_ptr<GirlChaserProvider> girlProvider,
        std::shared_ptr<Cameras::IGameplayCameraPresenter> gameplayCameraPresenter,
        Platform::Async::CancellationToken scopeCancellation);

protected:
    // The task ends only after the girl has come and the distant camera is set, and it fails if an
    // awaited step throws. The award is accepted for the interface's sake and goes unused.
    Platform::Async::Task<> KillEnemyAsync(std::shared_ptr<IHasDistance> enemy,
                                           std::shared_ptr<Application::Scores::ICanShowScore> award) override;

private:
    // Returns once the girl has come, not once the praying animation has ended.
    Platform::Async::Task<> PrayForTheGirlAsync();

    // Used, like the next two, only for stepping back and running in.
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> _attackGapAwaiterFactory;
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> _animatorStateAwaiter;
    // Makes the strike, whose Finished task gates everything that follows.
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> _canAttackImpl;
    // Typed by the player's states, so the praying is named by its enum value in the cross-fade.
    std::shared_ptr<Core::Animations::IKavuAnimator<PlayerState>> _playerAnimator;
    std::shared_ptr<Weapons::ISawController> _sawController;
    // Queried during the kill, not at construction, so a girl issued in the meantime can be found.
    std::shared_ptr<GirlChaserProvider> _girlProvider;
    std::shared_ptr<Cameras::IGameplayCameraPresenter> _gameplayCameraPresenter;
    // Handed to the run-in alone; the strike, the praying and the girl's approach do not receive
    // it.
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Giant::Killing
