#pragma once

#include <memory>

#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActions.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Timings {

// The girl takes part in no timed exchange: every action throws the not-implemented error at the call, before any
// task exists. The two modes keep their names for the mode table, which no scope registers.
class GirlTimingActions
    : public virtual Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::ITimingActions,
      public virtual Platform::Engine::Managed {
public:
    using Actions = Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::ITimingActions;
    using Interfaces = Platform::DI::List<Actions>;

    Platform::Async::Task<
        std::shared_ptr<Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::RivalAnimations>>
    FailAsync() override;
    Platform::Async::Task<
        std::shared_ptr<Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::RivalAnimations>>
    AttackAsync() override;
    Platform::Async::Task<
        std::shared_ptr<Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations>>
    DodgeAsync() override;
};

class GirlRunnerTimingActions final : public GirlTimingActions {};

class GirlFightingTimingActions final : public GirlTimingActions {};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Timings
