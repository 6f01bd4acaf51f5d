#pragma once

#include <memory>

#include "enemies/hobos/chasers/IHoboChaser.h"
#include "platform/async/Task.h"
#include "reactions/reached/kinds/UntappedHandler.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::StartPoints {

// The player stops at the start of a run; a chasing hobo is dropped first.
class StartPointHandler : public UntappedHandler<Persons::Enemies::Hobos::Chasers::IHoboChaser> {
public:
    using UntappedHandler::UntappedHandler;

    Platform::Async::Task<> HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::StartPoints
