/*
 * Carries a cutscene scenario to a scene as its parameter record. The scenario is fixed at
 * construction and held through a shared pointer, so it lives at least as long as the record does.
 */
#pragma once

#include <memory>
#include <utility>

#include "app/scenes/parameters/ISceneParameters.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/ICutsceneScenario.h"

namespace Kavu::Brask::Scenes::Parameters {

class HospitalWardSceneParameters : public virtual ISceneParameters, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ISceneParameters>;

    explicit HospitalWardSceneParameters(std::shared_ptr<ICutsceneScenario> scenario)
        : _scenario(std::move(scenario)) {}

    const std::shared_ptr<ICutsceneScenario>& Scenario() const { return _scenario; }

private:
    std::shared_ptr<ICutsceneScenario> _scenario;
};

}  // namespace Kavu::Brask::Scenes::Parameters
