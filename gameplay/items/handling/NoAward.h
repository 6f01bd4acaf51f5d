#pragma once

#include "app/scores/IAward.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Handling {

// Worth nothing: what a step gives when its item must not count.
class NoAward : public virtual Application::Scores::IAwardImpl, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Application::Scores::IAwardImpl>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Handling
