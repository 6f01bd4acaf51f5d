#pragma once

#include <memory>
#include <set>

#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "platform/di/Func.h"
#include "platform/di/IResolver.h"
#include "platform/di/List.h"
#include "scenes/ICutsceneScenarioProvider.h"
#include "scenes/generated/factories/by_key/CutsceneScenarioFactory.h"

namespace Kavu::Brask {

// Which story cutscene is due. It uses only the keys of the cutscene table, and remembers for the whole
// application run which playthroughs have had theirs, across scene loads and progress resets.
class CutsceneScenarioProvider : public Generated::Factories::ByKey::CutsceneScenarioFactory,
                                 public virtual ICutsceneScenarioProvider {
public:
    using Interfaces = Platform::DI::List<ICutsceneScenarioProvider>;
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::DI::IResolver>,
                                      Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider>>;

    CutsceneScenarioProvider(std::shared_ptr<Platform::DI::IResolver> objectResolver,
                             Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> playthroughProvider);

    bool JustShown() const override { return _justShown; }
    void SetJustShown(bool value) override { _justShown = value; }
    bool CutsceneExistsAndNotShown() override;
    bool CutsceneExists() override;

private:
    Platform::DI::Func<Application::Episodes::Playthrough::IPlaythroughProvider> _playthroughProvider;
    std::set<Application::Episodes::Playthrough::Playthrough> _shownCutscenes;
    bool _justShown = false;
};

}  // namespace Kavu::Brask
