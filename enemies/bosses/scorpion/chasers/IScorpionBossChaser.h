#pragma once

#include "enemies/IChaser.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers {

// The scorpion boss chasing the player: behind it, in front of it for the fight, or into a broken hydrant.
struct IScorpionBossChaser : public virtual Enemies::IChaser {
    using Bases = Platform::DI::List<Enemies::IChaser>;

    virtual Platform::Async::Task<> ChaseBehindAsync() = 0;
    virtual Platform::Async::Task<> FightAsync() = 0;
    virtual Platform::Async::Task<> InteractWithHydrantAsync() = 0;
};

// The registration under which the boss's facade receives its chaser part and forwards the chaser operations.
struct IScorpionBossChaserImpl : public virtual IScorpionBossChaser {
    using Bases = Platform::DI::List<IScorpionBossChaser>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers
