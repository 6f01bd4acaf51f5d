#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/controllers/IApplicationController.h"
#include "app/scenes/loaders/ISceneLoader.h"
#include "app/scenes/providers/ISceneNameProvider.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Scenes::Loaders {

// Switches the one game scene beside the application scene: unloads the one it loaded last, loads the new one
// additively with the application scope as parent of every scope that wakes in it, makes it active and hides the
// splash camera. Switches run one at a time in call order, so a second switch started while one runs unloads what
// the first loaded and never sees the parent override of another load.
class SceneLoader : public virtual ISceneLoader, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::DI::ContainerScope>,
                                      std::shared_ptr<Providers::ISceneNameProvider>,
                                      std::shared_ptr<Application::Controllers::IApplicationController>>;
    using Interfaces = Platform::DI::List<ISceneLoader>;

    SceneLoader(std::shared_ptr<Platform::DI::ContainerScope> applicationScope,
                std::shared_ptr<Providers::ISceneNameProvider> sceneNameProvider,
                std::shared_ptr<Application::Controllers::IApplicationController> applicationController);

    Platform::Async::Task<> LoadGameplayAsync() override;
    Platform::Async::Task<> LoadHorrorGameplayAsync() override;
    Platform::Async::Task<> LoadIndustrialGameplayAsync() override;
    Platform::Async::Task<> LoadSafeSpaceAsync() override;
    Platform::Async::Task<> LoadCutsceneAsync() override;
    Platform::Async::Task<> LoadHospitalStreetAsync() override;
    Platform::Async::Task<> UnloadSceneAsync() override;

    virtual Platform::Async::Task<> LoadSceneAsync(std::string sceneName);

    // The scene loaded last; empty before the first load and after an unload.
    const std::optional<std::string>& LastSceneName() const { return _lastSceneName; }

private:
    // The previous switch's end, which always succeeds; `turn` ends this one.
    Platform::Async::Task<> TakeTurn(Platform::Async::CompletionSource<>& turn);
    Platform::Async::Task<> Loading(Platform::Async::Task<> previous, Platform::Async::CompletionSource<> turn,
                                    std::string sceneName);
    Platform::Async::Task<> Unloading(Platform::Async::Task<> previous, Platform::Async::CompletionSource<> turn);
    Platform::Async::Task<> UnloadLast();

    std::shared_ptr<Platform::DI::ContainerScope> _applicationScope;
    std::shared_ptr<Providers::ISceneNameProvider> _sceneNameProvider;
    std::shared_ptr<Application::Controllers::IApplicationController> _applicationController;
    std::optional<std::string> _lastSceneName;
    Platform::Async::Task<> _lastTurn;
};

}  // namespace Kavu::Brask::Scenes::Loaders
