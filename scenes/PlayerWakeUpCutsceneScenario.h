#pragma once

#include <cstdint>

#include "scenes/WardCutsceneScenario.h"

namespace Kavu::Brask {

// After the scorpion episode: the player wakes alone, calls for help and gets up.
class PlayerWakeUpCutsceneScenario : public WardCutsceneScenario {
public:
    static constexpr std::int64_t BeforeGetUpMs = 3000;
    static constexpr std::int64_t AfterInstrumentsMs = 3000;

    using WardCutsceneScenario::WardCutsceneScenario;

protected:
    Platform::Async::Task<> PlayAsyncInternal() override;
};

}  // namespace Kavu::Brask
