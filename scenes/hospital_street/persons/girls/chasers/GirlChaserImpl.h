#pragma once

#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/enums/animators/states/GirlAnimatorState.h"
#include "enemies/chasers/IChaserPositioner.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "persons/player/IPlayer.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "scenes/hospital_street/persons/girls/chasers/IGirlChaser.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Chasers {

// The girl's walk to the player once the giant is beaten. Nothing removes her: her destruction is not implemented
// and her Destroyed event is never raised, so the chaser provider keeps her to the scene's end.
class GirlChaserImpl final : public virtual IGirlChaserImpl, public virtual Platform::Engine::Managed {
public:
    using State = Generated::Enums::Animators::States::GirlAnimatorState;
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::Gaps::IGapAwaiter>,
                                      std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                                      Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer>,
                                      std::shared_ptr<Gameplay::Items::Persons::Chasers::IChaserPositioner<State>>,
                                      Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<IGirlChaserImpl>;

    // Path units: where she is placed ahead of the player, and how near the player comes before her last steps.
    static constexpr float GapToPlayer = 10.0f;
    static constexpr float GapToWalkToStop = 3.0f;

    GirlChaserImpl(std::shared_ptr<Gameplay::Gaps::IGapAwaiter> gapAwaiter,
                   std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                   Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer> playerFunc,
                   std::shared_ptr<Gameplay::Items::Persons::Chasers::IChaserPositioner<State>> chaserPositioner,
                   Platform::Async::CancellationToken scopeToken = {});

    // Completes as soon as her walk to the stop has been asked for, not when it ends.
    Platform::Async::Task<> ComeToPlayerAsync() override;
    void DenyDestroy() override {}
    // Throws the not-implemented error.
    void Destroy() override;
    Platform::Engine::EventView<> Destroyed() override { return Platform::Engine::EventView(_destroyed); }

private:
    std::shared_ptr<Gameplay::Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    Platform::DI::Func<Gameplay::Items::Persons::Players::IPlayer> _playerFunc;
    std::shared_ptr<Gameplay::Items::Persons::Chasers::IChaserPositioner<State>> _chaserPositioner;
    // The wait for the player ends with the girl's scope.
    Platform::Async::CancellationToken _scopeToken;
    Platform::Engine::Event<> _destroyed;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Chasers
