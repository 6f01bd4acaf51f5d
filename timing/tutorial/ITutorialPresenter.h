#pragma once

#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Tutorials::Presenters {

// The three phases of a tutorial hint around one bar: from the bar's start, inside its perfect zone, after it.
struct ITutorialPresenter {
    virtual ~ITutorialPresenter() = default;

    virtual void Show() = 0;
    virtual void WhilePerfect() = 0;
    virtual void Hide() = 0;
};

// The tap-zone hints of a prop, hydrant or road sign.
struct ITapZonePresenter : public virtual ITutorialPresenter {
    using Bases = Platform::DI::List<ITutorialPresenter>;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Presenters
