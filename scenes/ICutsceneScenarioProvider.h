#pragma once

namespace Kavu::Brask {

struct ICutsceneScenarioProvider {
    virtual ~ICutsceneScenarioProvider() = default;

    virtual bool JustShown() const = 0;
    virtual void SetJustShown(bool value) = 0;
    // True when the current playthrough has a cutscene not yet shown in this run; marks it shown.
    virtual bool CutsceneExistsAndNotShown() = 0;
    virtual bool CutsceneExists() = 0;
};

}  // namespace Kavu::Brask
