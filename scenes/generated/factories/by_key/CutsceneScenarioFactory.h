#pragma once

#include <map>
#include <memory>

#include "app/episodes/playthrough/Playthrough.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "core/factories/by_key/IByKeyFactory.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"
#include "scenes/ICutsceneScenario.h"

namespace Kavu::Brask {
// The story cutscenes of the hospital ward; the scenes that play them define them.
class GirlSitCutsceneScenario;
class GiantLookCutsceneScenario;
class PlayerWakeUpCutsceneScenario;
}  // namespace Kavu::Brask

namespace Kavu::Brask::Generated::Factories::ByKey {

struct ICutsceneScenarioFactory
    : public virtual Core::Factories::ByKey::IByKeyFactory<Application::Episodes::Playthrough::Playthrough,
                                                          ICutsceneScenario> {
    using Bases = Platform::DI::List<
        Core::Factories::ByKey::IByKeyFactory<Application::Episodes::Playthrough::Playthrough, ICutsceneScenario>>;
};

// Which cutscene follows each completed playthrough; None, TutorialComplete and GiantComplete have none.
class CutsceneScenarioFactory
    : public Core::Factories::ByKey::ByKeyFactory<Application::Episodes::Playthrough::Playthrough, ICutsceneScenario>,
      public virtual ICutsceneScenarioFactory {
public:
    using Interfaces = Platform::DI::List<ICutsceneScenarioFactory>;
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::DI::IResolver>>;
    using ByKeyFactory::ByKeyFactory;

    std::map<Application::Episodes::Playthrough::Playthrough, Platform::DI::Impl> ImplementationsByKey() const override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
