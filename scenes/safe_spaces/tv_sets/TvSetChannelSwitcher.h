/*
 * Declares the object that remembers between taps whether the TV set is on and chooses what the
 * next tap does. It does not touch the video, light or sound itself: the presenter does the
 * showing, the scenario provider says whether a cutscene is available, and the menu and cutscene
 * presenters take over when one is. Input is blocked for the length of a switch, which keeps the
 * state flag from being changed by two overlapping taps.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/async/Cancellation.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/ICutsceneScenarioProvider.h"
#include "scenes/ITvSetPresenter.h"
#include "scenes/safe_spaces/cutscenes/ICutscenePresenter.h"
#include "scenes/safe_spaces/menus/main/controllers/IMainMenuController.h"
#include "scenes/safe_spaces/tv_sets/ITvSetChannelSwitcher.h"
#include "timing/input/controllers/IUserInputController.h"

namespace Kavu::Brask::SafeSpaces::TvSets {

// A first tap turns the set on to the playthrough's station; a second replays the story scene when there is one,
// else turns the set off. The set's taps count again only 200 ms after each switch; the end of the hub visit
// cancels that wait.
class TvSetChannelSwitcher : public virtual ITvSetChannelSwitcher,
                             public virtual Platform::DI::IDisposable,
                             public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<ITvSetChannelSwitcher, Platform::DI::IDisposable>;
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::Timings::Input::Controllers::IUserInputController>,
                                      std::shared_ptr<ITvSetPresenter>, std::shared_ptr<ICutsceneScenarioProvider>,
                                      std::shared_ptr<Cutscenes::ICutscenePresenter>,
                                      std::shared_ptr<Menus::Main::Controllers::IMainMenuController>>;

    // Counted from the end of the switch, not from the tap, so the set's own noise and knob time
    // come on top.
    static constexpr std::int64_t EnableInputDelayMs = 200;

    TvSetChannelSwitcher(
        std::shared_ptr<Gameplay::Timings::Input::Controllers::IUserInputController> userInputController,
        std::shared_ptr<ITvSetPresenter> tvSetPresenter,
        std::shared_ptr<ICutsceneScenarioProvider> cutsceneScenarioProvider,
        std::shared_ptr<Cutscenes::ICutscenePresenter> cutscenePresenter,
        std::shared_ptr<Menus::Main::Controllers::IMainMenuController> mainMenuController);

    // Expects to be called once per tap, with input enabled; it disables input itself and has no
    // other guard against overlapping calls.
    Platform::Async::Task<> SwitchChannelAsync() override;
    // Cancels the source before disposing it, so a pending delay sees the cancellation first.
    void Dispose() override;

private:
    Platform::Async::Task<> EnableInputLaterAsync();

    std::shared_ptr<Gameplay::Timings::Input::Controllers::IUserInputController> _userInputController;
    std::shared_ptr<ITvSetPresenter> _tvSetPresenter;
    std::shared_ptr<ICutsceneScenarioProvider> _cutsceneScenarioProvider;
    std::shared_ptr<Cutscenes::ICutscenePresenter> _cutscenePresenter;
    std::shared_ptr<Menus::Main::Controllers::IMainMenuController> _mainMenuController;
    // Starts off, and flips only after the awaited switch has completed. A cutscene leaves it
    // true.
    bool _turnedOn = false;
    Platform::Async::CancellationSource _cancellationTokenSource;
};

}  // namespace Kavu::Brask::SafeSpaces::TvSets
