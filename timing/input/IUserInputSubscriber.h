#pragma once

#include "platform/di/List.h"
#include "timing/input/IUserInputContainer.h"

namespace Kavu::Brask::Gameplay::Timings::Input {

struct IUserInputSubscriber : public virtual IUserInputContainer {
    using Bases = Platform::DI::List<IUserInputContainer>;

    virtual void Unsubscribe() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input
