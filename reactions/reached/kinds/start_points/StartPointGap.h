/*
 * Supplies one fixed gap interval through IReachedItemGap and holds no state of its own.
 */
#pragma once

#include <memory>

#include "gameplay/positioning/gaps/GapInterval.h"
#include "gameplay/positioning/gaps/IReachedItemGap.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::StartPoints {

// (0, 12], built anew on every read; not a PositiveReachedItemGap.
class StartPointGap : public virtual Gaps::IReachedItemGap, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gaps::IReachedItemGap>;

    // A gap of 12 still lies inside the interval and 12.1 does not. Each caller gets its own
    // object, so nothing is shared between reads.
    std::shared_ptr<Gaps::IGapInterval> GapToHandle() const override {
        return std::make_shared<Gaps::GapInterval>(12.0F);
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::StartPoints
