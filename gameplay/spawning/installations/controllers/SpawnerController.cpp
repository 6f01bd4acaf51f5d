/*
 * Keeps the shuffled templates in a queue and has the SpawnerScope on the same object build each
 * instance. The wake prepares both, so creation works only between wake and destruction.
 */
#include "gameplay/spawning/installations/controllers/SpawnerController.h"

#include "core/utils/logs/KavuException.h"
#include "core/utils/types/EnumerableExtensions.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "platform/engine/Errors.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Controllers {

void SpawnerController::OnWake() {
    // A missing scope is not reported here but at the first creation.
    _spawnerScope = SceneObject().FindComponent<Scopes::SpawnerScope>();
    const auto shuffled = Core::Utils::Types::EnumerableExtensions::Randomize(_pathItemScopes);
    _scopesQueue.assign(shuffled.begin(), shuffled.end());
}

void SpawnerController::OnDestroy() {
    _spawnerScope.reset();
}

std::int32_t SpawnerController::Count() const {
    // Counts the queue, not the content list, so it is 0 before the wake.
    return static_cast<std::int32_t>(_scopesQueue.size());
}

std::shared_ptr<Platform::Engine::SceneObject> SpawnerController::CreateNextInstance() {
    if (_scopesQueue.empty()) {
        throw Core::Utils::Logs::KavuException("SpawnerController scopes are empty");
    }
    if (!_spawnerScope) {
        throw Platform::Engine::InvalidOperationError("SpawnerController " + SceneObject().Name() +
                                                      " has no SpawnerScope beside it");
    }
    // With A, B, C queued, the first call takes A and leaves B, C, A; the fourth takes A again.
    // The queue turns before the creation, so a template that fails to build still loses its turn.
    auto templ = _scopesQueue.front();
    _scopesQueue.pop_front();
    _scopesQueue.push_back(templ);
    return _spawnerScope->CreateChildFromTemplate(*templ, SceneObject().SharedFromThis());
}

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Controllers
