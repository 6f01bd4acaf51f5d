#pragma once

#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::CheckPoints::Doors::Controllers {

struct IDoorsController {
    virtual ~IDoorsController() = default;

    // Fast for a replay, slow when the character walks in; both take the same time.
    virtual Platform::Async::Task<> OpenAsync(bool fast) = 0;
};

// The registration under which the check point's scope hands its doors to the item.
struct IDoorsControllerImpl : public virtual IDoorsController {
    using Bases = Platform::DI::List<IDoorsController>;
};

}  // namespace Kavu::Brask::Gameplay::Items::CheckPoints::Doors::Controllers
