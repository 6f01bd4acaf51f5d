#pragma once

#include "enemies/IChaser.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers {

// A hobo chasing the player, with its scripted kills near the items where the player fails.
struct IHoboChaser : public virtual Enemies::IChaser {
    using Bases = Platform::DI::List<Enemies::IChaser>;

    virtual Platform::Async::Task<> KillPlayerNearChasmAsync() = 0;
    virtual Platform::Async::Task<> KillPlayerNearDownhillAsync() = 0;
    virtual Platform::Async::Task<> KillNearPropAsync() = 0;
    virtual Platform::Async::Task<> KillNearWallAsync() = 0;
    virtual Platform::Async::Task<> KillNearHoboAsync() = 0;
};

// The registration under which the hobo's facade receives its chaser part and forwards the chaser operations.
struct IHoboChaserImpl : public virtual IHoboChaser {
    using Bases = Platform::DI::List<IHoboChaser>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers
