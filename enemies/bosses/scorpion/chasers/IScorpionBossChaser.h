#pragma once

#include "enemies/chasers/IChaser.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers {

// The scorpion boss chasing the player: behind it, in front of it for the fight, or into a broken hydrant.
struct IScorpionBossChaser : public virtual Persons::Chasers::IChaser {
    using Bases = Platform::DI::List<Persons::Chasers::IChaser>;

    virtual Platform::Async::Task<> ChaseBehindAsync() = 0;
    virtual Platform::Async::Task<> FightAsync() = 0;
    virtual Platform::Async::Task<> InteractWithHydrantAsync() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers
