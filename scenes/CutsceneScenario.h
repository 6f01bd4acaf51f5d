#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/scenes/loaders/ISceneLoader.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/ICutsceneScenario.h"
#include "scenes/hospital_ward/IHospitalWardUIController.h"

namespace Kavu::Brask {

// What the three story scenes share: the skip button from the second scene of an application run on, and the one
// close (fade out, back to the hub) that the skip or the end of the timeline starts, whichever comes first. Every
// wait of a timeline ends with the ward's scope, which disposes the scenario, so a skipped timeline runs nothing
// more once the hub has replaced the ward.
class CutsceneScenario : public virtual ICutsceneScenario,
                         public virtual Platform::DI::IDisposable,
                         public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ICutsceneScenario, Platform::DI::IDisposable>;
    using Inject = Platform::DI::Args<std::shared_ptr<HospitalWard::IHospitalWardUIController>,
                                      std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController>,
                                      std::shared_ptr<Scenes::Loaders::ISceneLoader>>;

    static constexpr std::int64_t ShowSkipButtonDelayMs = 2000;

    CutsceneScenario(std::shared_ptr<HospitalWard::IHospitalWardUIController> uiController,
                     std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> fadingScreenController,
                     std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader);

    Platform::Async::Task<> PlayAsync() override;
    void Dispose() override;

    // Whether a scenario has played in this application run; it goes back with the engine, and so per test.
    static bool Shown();

protected:
    // The scenario's own timeline; every wait in it goes through DelayAsync.
    virtual Platform::Async::Task<> PlayAsyncInternal() = 0;

    Platform::Async::Task<> DelayAsync(std::int64_t milliseconds) const;
    void ShowSkipButton();
    // Starts the close the first time; later calls return that same close.
    Platform::Async::Task<> CloseAsync();

    Gameplay::UI::Fading::IFadingScreenController& FadingScreenController() const { return *_fadingScreenController; }
    // Set once the ward's scope ended: a continuation that resumes after it touches nothing.
    bool IsDisposed() const { return _cancellationTokenSource.IsCancellationRequested(); }

private:
    Platform::Async::Task<> AwaitSkipAsync();
    Platform::Async::Task<> CloseOnceAsync();

    std::shared_ptr<HospitalWard::IHospitalWardUIController> _uiController;
    std::shared_ptr<Gameplay::UI::Fading::IFadingScreenController> _fadingScreenController;
    std::shared_ptr<Scenes::Loaders::ISceneLoader> _sceneLoader;
    Platform::Async::CancellationSource _cancellationTokenSource;
    bool _closeStarted = false;
    std::optional<Platform::Async::Task<>> _close;
};

}  // namespace Kavu::Brask
