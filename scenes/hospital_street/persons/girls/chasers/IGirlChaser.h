#pragma once

#include "enemies/IChaser.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Chasers {

// The girl of the hospital street, who comes to the player at the end of the giant's fight.
struct IGirlChaser : public virtual Gameplay::Items::Persons::Enemies::IChaser {
    using Bases = Platform::DI::List<Gameplay::Items::Persons::Enemies::IChaser>;

    virtual Platform::Async::Task<> ComeToPlayerAsync() = 0;
};

// The registration under which the girl's facade and her handler take her chaser part.
struct IGirlChaserImpl : public virtual IGirlChaser {
    using Bases = Platform::DI::List<IGirlChaser>;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Chasers
