#pragma once

#include <cstdint>
#include <memory>

#include "animation/IAnimatorRouter.h"
#include "animation/IKavuAnimator.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "gameplay/items/handling/ItemHandler.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/scene/ui/the_end/ITheEndPresenter.h"
#include "persons/fightings/IFightingFactory.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingHandler.h"
#include "scenes/hospital_street/persons/giants/IGiant.h"
#include "timing/input/IUserInputHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Giant {

// The player meets the giant: the giant is sent running at it, the fight camera comes at gap 15, the bar at gap
// 12. A Perfect tap starts the fight whatever the exchange's outcome; any other tap ends the encounter there. A won
// fight shows the end screen 3000 ms later, unawaited, and freezes the player's pose. What it starts without
// awaiting ends with the player's scope, and a failure of it is an unobserved-task line.
class GiantBossHandler final : public Handling::ItemHandler<Generated::Enums::Animators::States::PlayerAnimatorState> {
public:
    using PlayerState = Generated::Enums::Animators::States::PlayerAnimatorState;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>>,
        std::shared_ptr<Timings::Input::IUserInputAwaiter>, std::shared_ptr<Gaps::IGapAwaiter>,
        std::shared_ptr<Scenarios::ITimingHandler>, std::shared_ptr<Fightings::IFightingFactory>,
        std::shared_ptr<IPlayerCameraPresenter>, std::shared_ptr<UI::TheEnd::ITheEndPresenter>,
        std::shared_ptr<Core::Animations::IKavuAnimator<>>, Platform::Async::CancellationToken>;

    static constexpr float FightCameraGap = 15.0f;
    static constexpr float BarGap = 12.0f;
    static constexpr std::int64_t TheEndDelayMilliseconds = 3000;

    GiantBossHandler(std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                     std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                     std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                     std::shared_ptr<Scenarios::ITimingHandler> timingHandler,
                     std::shared_ptr<Fightings::IFightingFactory> fightingFactory,
                     std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
                     std::shared_ptr<UI::TheEnd::ITheEndPresenter> theEndPresenter,
                     std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
                     Platform::Async::CancellationToken scopeCancellation);

    PlayerState AnimatorSet() const override { return PlayerState::RivalSet; }

protected:
    Platform::Async::Task<> HandleInternalAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;

private:
    Platform::Async::Task<> MeetAsync(std::shared_ptr<HospitalStreet::Persons::Giants::IGiant> giant);
    Platform::Async::Task<> SwitchFightCameraAtGapAsync(std::shared_ptr<HospitalStreet::Persons::Giants::IGiant> giant);
    Platform::Async::Task<> EndTheStoryAsync();

    std::shared_ptr<Timings::Input::IUserInputAwaiter> _userInputAwaiter;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<Scenarios::ITimingHandler> _timingHandler;
    std::shared_ptr<Fightings::IFightingFactory> _fightingFactory;
    std::shared_ptr<IPlayerCameraPresenter> _playerCameraPresenter;
    std::shared_ptr<UI::TheEnd::ITheEndPresenter> _theEndPresenter;
    std::shared_ptr<Core::Animations::IKavuAnimator<>> _animator;
    Platform::Async::CancellationToken _scopeCancellation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Giant
