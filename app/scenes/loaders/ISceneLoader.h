#pragma once

#include "platform/async/Task.h"

namespace Kavu::Brask::Scenes::Loaders {

// Switches the one game scene: each operation completes when the switch is done.
struct ISceneLoader {
    virtual ~ISceneLoader() = default;

    virtual Platform::Async::Task<> LoadGameplayAsync() = 0;
    virtual Platform::Async::Task<> LoadHorrorGameplayAsync() = 0;
    virtual Platform::Async::Task<> LoadIndustrialGameplayAsync() = 0;
    virtual Platform::Async::Task<> LoadSafeSpaceAsync() = 0;
    virtual Platform::Async::Task<> LoadCutsceneAsync() = 0;
    virtual Platform::Async::Task<> LoadHospitalStreetAsync() = 0;
    // Unloads the scene loaded last, if any.
    virtual Platform::Async::Task<> UnloadSceneAsync() = 0;
};

}  // namespace Kavu::Brask::Scenes::Loaders
