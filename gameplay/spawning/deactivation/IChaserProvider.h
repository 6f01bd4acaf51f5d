#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/spawning/deactivation/IssueChaserResult.h"

namespace Kavu::Brask::Gameplay::Spawning::Deactivation {

// The scene's one current chaser of a type, handed to a reaction unless the luck roll avoids it.
template <class TChaser>
struct IChaserProvider {
    virtual ~IChaserProvider() = default;

    virtual void StartChasing(std::shared_ptr<TChaser> chaser) = 0;
    virtual void StopChasing() = 0;
    // Issued with a chance of about 100 - avoidPercent percent; with no chaser nothing is drawn.
    virtual IssueChaserResult<TChaser> Get(std::int32_t avoidPercent) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Deactivation
