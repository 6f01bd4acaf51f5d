#pragma once

#include <cstdint>

#include "scenes/CutsceneScenario.h"

namespace Kavu::Brask {

// After the easy episode: the girl sits by the bed.
class GirlSitCutsceneScenario : public CutsceneScenario {
public:
    static constexpr std::int64_t SceneMs = 10000;

    using CutsceneScenario::CutsceneScenario;

protected:
    Platform::Async::Task<> PlayAsyncInternal() override;
};

}  // namespace Kavu::Brask
