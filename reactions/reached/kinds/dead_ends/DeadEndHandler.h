#pragma once

#include <memory>

#include "enemies/bosses/scorpion/chasers/IScorpionBossChaser.h"
#include "platform/async/Task.h"
#include "reactions/reached/kinds/UntappedHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::DeadEnds {

// The player turns round at the dead end; a chasing scorpion boss is sent to fight once the turn has finished.
class DeadEndHandler : public UntappedHandler<Persons::Enemies::Bosses::Scorpion::Chasers::IScorpionBossChaser> {
public:
    using UntappedHandler::UntappedHandler;

    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::DeadEnds
