/*
 * Tells whether the current playthrough has a cutscene by looking it up among the factory's keys,
 * asking for the playthrough anew on each call.
 */
#include "scenes/CutsceneScenarioProvider.h"

namespace Kavu::Brask {

CutsceneScenarioProvider::CutsceneScenarioProvider(
    std::shared_ptr<Platform::DI::IResolver> objectResolver,
    Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProvider)
    : CutsceneScenarioFactory(std::move(objectResolver)), _playthroughProvider(std::move(playthroughProvider)) {}

bool CutsceneScenarioProvider::CutsceneExists() {
    return ImplementationsByKey().contains(_playthroughProvider()->Playthrough());
}

bool CutsceneScenarioProvider::CutsceneExistsAndNotShown() {
    const auto playthrough = _playthroughProvider()->Playthrough();
    if (!ImplementationsByKey().contains(playthrough)) {
        return false;
    }
    // The insert reports true only for a new element: for HardComplete the first call gives true,
    // the second false.
    return _shownCutscenes.insert(playthrough).second;
}

}  // namespace Kavu::Brask
