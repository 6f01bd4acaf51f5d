/*
 * Lifts the fade, then holds the scene for ten seconds without further action.
 */
#include "scenes/GirlSitCutsceneScenario.h"

namespace Kavu::Brask {

namespace Async = Kavu::Platform::Async;

Async::Task<> GirlSitCutsceneScenario::PlayAsyncInternal() {
    co_await FadingScreenController().HideAsync();
    co_await DelayAsync(SceneMs);
}

}  // namespace Kavu::Brask
