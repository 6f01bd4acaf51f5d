/*
 * Puts a copy of the template under the first root of the active scene, waits, and removes it
 * again.
 */
#include "app/ads/stubs/StubAdsController.h"

#include "core/utils/Argument.h"
#include "platform/async/Waits.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Instantiate.h"
#include "platform/scenes/SceneLoading.h"

namespace Kavu::Brask::Application::Ads::Stubs {

Platform::Async::Task<> StubAdsController::ShowAsync() {
    // Checked before the template is dereferenced below; the object's name tells which scene
    // object lacks it.
    Core::Utils::Argument::IsNotNull(_stubObject, "_stubObject", SceneObject().Name());
    const auto parent = Platform::Scenes::SceneLoading::FirstRootOfActiveScene();
    auto stub = Platform::Scenes::Instantiate(*_stubObject, parent, Platform::Scenes::Placement::World({}));
    co_await Platform::Async::Delay(ShowMs);
    // Uses the local handle and not _stubObject, which OnDestroy may have cleared during the wait.
    Platform::Engine::Destroy(stub);
}

}  // namespace Kavu::Brask::Application::Ads::Stubs
