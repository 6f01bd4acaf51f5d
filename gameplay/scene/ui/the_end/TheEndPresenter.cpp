/*
 * Runs the closing sequence as consecutive awaits, so a step that throws keeps the later ones from
 * starting.
 */
#include "gameplay/scene/ui/the_end/TheEndPresenter.h"

namespace Kavu::Brask::Gameplay::UI::TheEnd {

Platform::Async::Task<> TheEndPresenter::ShowAsync() {
    co_await _theEndScreenController->ShowAsync(true);
    co_await _fadingScreenController->ShowAsync();
    co_await _sceneLoader->LoadSafeSpaceAsync();
}

}  // namespace Kavu::Brask::Gameplay::UI::TheEnd
