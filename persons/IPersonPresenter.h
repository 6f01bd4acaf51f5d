#pragma once

#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons {

struct IPersonPresenter {
    virtual ~IPersonPresenter() = default;

    // Starts the person's animation when it comes into play.
    virtual Platform::Async::Task<> PlayAsync() = 0;
};

// The registration under which a person's own presenter is handed to its facade.
struct IPersonPresenterImpl : public virtual IPersonPresenter {
    using Bases = Platform::DI::List<IPersonPresenter>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons
