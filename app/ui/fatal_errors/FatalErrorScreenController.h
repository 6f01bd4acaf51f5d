/*
 * Joins a screen, looked up on its own object at wake, with a replay button assigned from outside.
 * AwaitReplayAsync needs both, so it can run only between OnWake and OnDestroy.
 */
#pragma once

#include <memory>
#include <string_view>

#include "app/ui/buttons/NoSoundButtonController.h"
#include "app/ui/fatal_errors/IFatalErrorScreenController.h"
#include "app/ui/screens/ScreenController.h"
#include "core/di/KavuComponent.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Application::UI::FatalErrors {

class FatalErrorScreenController : public Core::DI::Components::KavuComponent,
                                   public virtual IFatalErrorScreenController {
public:
    using Interfaces = Platform::DI::List<IFatalErrorScreenController>;

    // The game's record, on its own channel, that the screen is put up.
    static constexpr std::string_view ShownVerb = "FatalErrorScreenShown";

    // Set by content.
    std::shared_ptr<Buttons::NoSoundButtonController> _replayButton;

    // Faults with InvalidOperationError when the screen or the button is missing.
    Platform::Async::Task<> AwaitReplayAsync() override;

    void OnWake() override;
    void OnDestroy() override;

private:
    // OnWake does not check the lookup; a missing screen shows up at the first wait.
    std::shared_ptr<Screens::ScreenController> _screen;
};

}  // namespace Kavu::Brask::Application::UI::FatalErrors
