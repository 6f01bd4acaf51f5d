#pragma once

#include <cstdint>

#include "scenes/WardCutsceneScenario.h"

namespace Kavu::Brask {

// After the hard episode: the giant looks in at the window, and the ward falls silent when the camera gets there.
class GiantLookCutsceneScenario : public WardCutsceneScenario {
public:
    static constexpr std::int64_t BeforeWindowMs = 5000;
    static constexpr std::int64_t AfterWindowMs = 6000;

    using WardCutsceneScenario::WardCutsceneScenario;

protected:
    Platform::Async::Task<> PlayAsyncInternal() override;

private:
    Platform::Async::Task<> SilenceAtWindowAsync();
};

}  // namespace Kavu::Brask
