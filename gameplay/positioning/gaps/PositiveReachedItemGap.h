#pragma once

#include <memory>

#include "gameplay/positioning/gaps/GapInterval.h"
#include "gameplay/positioning/gaps/IReachedItemGap.h"
#include "platform/async/Pooled.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Gaps {

// The default reach distance: (0, Discover()], built anew on every read, from the pool: a person reads one for
// every candidate of every step.
class PositiveReachedItemGap : public virtual IReachedItemGap {
public:
    using Interfaces = Platform::DI::List<IReachedItemGap>;

    std::shared_ptr<IGapInterval> GapToHandle() const override {
        return Platform::Async::MakePooled<GapInterval>(Discover());
    }

    virtual float Discover() const { return 14.0F; }
};

}  // namespace Kavu::Brask::Gameplay::Gaps
