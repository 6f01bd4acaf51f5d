#pragma once

#include "gameplay/positioning/IFallPresenter.h"
#include "gameplay/positioning/IHasDistanceAndDirection.h"
#include "persons/ICameraLookAtAndFollowTransform.h"
#include "persons/IPersonPresenter.h"
#include "persons/fightings/IFighter.h"
#include "persons/player/IPlayerRunner.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "timing/tutorial/ISlowMotionPresenter.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

// The player as every other part of the game sees it; scene services read it through Func<IPlayer>.
struct IPlayer : public virtual Fightings::IFighter,
                 public virtual IFallPresenter,
                 public virtual IHasDistanceAndDirection,
                 public virtual Tutorials::Presenters::ISlowMotionPresenter,
                 public virtual IPersonPresenter,
                 public virtual IPlayerRunner,
                 public virtual ICameraLookAtAndFollowTransform {
    using Bases = Platform::DI::List<Fightings::IFighter, IFallPresenter, IHasDistanceAndDirection,
                                     Tutorials::Presenters::ISlowMotionPresenter, IPersonPresenter, IPlayerRunner,
                                     ICameraLookAtAndFollowTransform>;

    virtual bool HasWeapon() const = 0;
    // Brings the character back into play at the end of the girl's rescue; runs to its end at once.
    virtual void SaveGirlAsync() = 0;
    // Completes when the character, having stood up at the start, begins to run looking back.
    virtual Platform::Async::Task<> AwaitStandUpNearStartPointAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
