/*
 * Logs requests to switch root motion to the current HeadlessEngine and moves nothing.
 */
#pragma once

#include "gameplay/positioning/IRootMotionSwitcher.h"
#include "platform/di/List.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/text/NumberText.h"

namespace Kavu::Testing {

// Records each switch as `animator RootMotionSwitcher EnableRootMotion enable=<flag> velocity=<number>`.
class RecordingRootMotionSwitcher : public virtual Brask::Gameplay::IRootMotionSwitcher,
                                    public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::IRootMotionSwitcher>;

    // The velocity is logged even when enable is false, so a test can check what was passed along
    // with a switch-off. No state is kept, so repeating a switch adds another record.
    void EnableRootMotion(bool enable, float stateAddonRootMotionVelocity) override {
        Platform::Engine::HeadlessEngine::Current().Record(
            "animator", "RootMotionSwitcher", "EnableRootMotion",
            {{"enable", enable ? "true" : "false"},
             {"velocity", Platform::Text::FormatFloat(stateAddonRootMotionVelocity)}});
    }
};

}  // namespace Kavu::Testing
