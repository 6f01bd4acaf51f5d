/*
 * Replaces scene switching in tests: a request becomes a log record, and no scene is loaded or
 * unloaded. The public methods pass their own names to one private helper, which logs the name and
 * returns a completed task, so a caller awaiting the switch carries on as if it had already
 * succeeded.
 */
#pragma once

#include <string>

#include "app/scenes/loaders/ISceneLoader.h"
#include "platform/async/Task.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"

namespace Kavu::Testing {

// Records each switch it is asked for as `scene SceneLoader <operation>` and completes it at once.
class RecordingSceneLoader : public virtual Brask::Scenes::Loaders::ISceneLoader,
                             public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> LoadGameplayAsync() override { return Record("LoadGameplayAsync"); }
    Platform::Async::Task<> LoadHorrorGameplayAsync() override { return Record("LoadHorrorGameplayAsync"); }
    Platform::Async::Task<> LoadIndustrialGameplayAsync() override { return Record("LoadIndustrialGameplayAsync"); }
    Platform::Async::Task<> LoadSafeSpaceAsync() override { return Record("LoadSafeSpaceAsync"); }
    Platform::Async::Task<> LoadCutsceneAsync() override { return Record("LoadCutsceneAsync"); }
    Platform::Async::Task<> LoadHospitalStreetAsync() override { return Record("LoadHospitalStreetAsync"); }
    Platform::Async::Task<> UnloadSceneAsync() override { return Record("UnloadSceneAsync"); }

private:
    // Logging happens at the call, not on await, so a switch whose task is dropped still shows.
    // The operation keeps its full method name, as in LoadCutsceneAsync, and a test must match it
    // with the suffix.
    static Platform::Async::Task<> Record(const std::string& operation) {
        Platform::Engine::HeadlessEngine::Current().Record("scene", "SceneLoader", operation);
        return Platform::Async::CompletedTask();
    }
};

}  // namespace Kavu::Testing
