/*
 * Ties three completed playthroughs to the scenario classes that follow them.
 */
#include "scenes/generated/factories/by_key/CutsceneScenarioFactory.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

using Application::Episodes::Playthrough::Playthrough;

// Builds a new map on each call. The provider reads its keys, so a playthrough without an entry
// counts as having no cutscene.
std::map<Playthrough, Platform::DI::Impl> CutsceneScenarioFactory::ImplementationsByKey() const {
    return {
        {Playthrough::HardComplete, Platform::DI::Impl::Declared<GiantLookCutsceneScenario>()},
        {Playthrough::EasyComplete, Platform::DI::Impl::Declared<GirlSitCutsceneScenario>()},
        {Playthrough::ScorpionComplete, Platform::DI::Impl::Declared<PlayerWakeUpCutsceneScenario>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
