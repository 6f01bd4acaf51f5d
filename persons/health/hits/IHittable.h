#pragma once

#include "gameplay/spawning/path_items/IItem.h"
#include "persons/health/hits/HitParameters.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

struct IHittable {
    virtual ~IHittable() = default;

    // Applies one blow; completes when the hit-react (or die) animation has finished, at once when there is none.
    virtual Platform::Async::Task<> HitAsync(HitParameters hitParameters) = 0;
};

// The registration under which a person facade receives the hit receiver it forwards to.
struct IHittableImpl : public virtual IHittable {
    using Bases = Platform::DI::List<IHittable>;
};

// A path item that can be hit; every person is one.
struct IHittableItem : public virtual Spawning::PathItems::IItem<>, public virtual IHittable {
    using Bases = Platform::DI::List<Spawning::PathItems::IItem<>, IHittable>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
