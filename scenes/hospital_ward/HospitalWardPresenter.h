#pragma once

#include <memory>

#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/generated/factories/by_key/CutsceneScenarioFactory.h"

namespace Kavu::Brask::HospitalWard {

// The ward's start: the story scene of the current playthrough plays and takes the player back to the hub.
class HospitalWardPresenter : public virtual Platform::DI::IAsyncStartEntry, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Platform::DI::IAsyncStartEntry>;
    using Inject = Platform::DI::Args<std::shared_ptr<Generated::Factories::ByKey::ICutsceneScenarioFactory>,
                                      Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider>>;

    HospitalWardPresenter(
        std::shared_ptr<Generated::Factories::ByKey::ICutsceneScenarioFactory> cutsceneScenarioFactory,
        Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProvider)
        : _cutsceneScenarioFactory(std::move(cutsceneScenarioFactory)),
          _playthroughProvider(std::move(playthroughProvider)) {}

    // A playthrough without a story scene fails with the factory's "No implementation for key".
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;

private:
    std::shared_ptr<Generated::Factories::ByKey::ICutsceneScenarioFactory> _cutsceneScenarioFactory;
    Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> _playthroughProvider;
};

}  // namespace Kavu::Brask::HospitalWard
