/*
 * Lets tests run the hub's flows without its real parts and compare the result as one timeline.
 * Each recorded call is written down the moment it is made, and the task it returns, if any, then
 * takes a fixed simulated time, so a caller that does not wait shows up as a wrong time in the
 * next entry. Calls the flows are not meant to make go to Unused.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/async/Waits.h"
#include "platform/engine/Event.h"
#include "platform/text/Enum.h"
#include "scenes/safe_spaces/cameras/ISafeSpaceCameraPresenter.h"
#include "scenes/safe_spaces/menus/main/controllers/IMainMenuController.h"
#include "scenes/safe_spaces/tv_sets/ITvSetController.h"
#include "tests/scenes/StoryFakes.h"
#include "timing/input/controllers/IUserInputController.h"

// Fakes of the hub's parts that the TV set and the story openings drive, recording as the story fakes do.
namespace Kavu::Testing::TvFakes {

using StoryFakes::Record;
using StoryFakes::Unused;

// The set itself: a switch-off lasts as long as its 300 ms knob sound.
class TvSet : public virtual Brask::SafeSpaces::TvSets::ITvSetController, public virtual Platform::Engine::Managed {
public:
    void ShowTVStation(Brask::SafeSpaces::TvSets::TvStationKind kind) override {
        // The station is recorded by its enum name, as in "Tv Show station=GirlSit", so renaming
        // an enumerator changes the expected timelines.
        Record("Tv", "Show", {{"station", Platform::Text::EnumName(kind)}});
    }
    Platform::Async::Task<> TurnOffAsync() override {
        Record("Tv", "TurnOff");
        return Platform::Async::Delay(300);
    }
    // Only hands out a view: nothing in this class raises the event.
    Platform::Engine::EventView<> Clicked() override { return Platform::Engine::EventView(_clicked); }
    std::string TapPath() const override { return "TvSet"; }

private:
    Platform::Engine::Event<> _clicked;
};

// Each switch settles 300 ms after the call.
class Cameras : public virtual Brask::SafeSpaces::Cameras::ISafeSpaceCameraPresenter,
                public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> SetStandardCameraAsync() override { return Switch("Standard"); }
    // These bodies return no task, so they depend on Unused not coming back to its caller.
    Platform::Async::Task<> SetCanCameraAsync() override { Unused(); }
    Platform::Async::Task<> SetUpgradesCameraAsync() override { Unused(); }
    Platform::Async::Task<> SetTvSetCameraAsync() override { return Switch("TvSet"); }

private:
    static Platform::Async::Task<> Switch(const char* kind) {
        // Recorded before the delay: a switch noted at 200 lets a waiting caller go on at 500.
        Record("Camera", "Set", {{"kind", kind}});
        return Platform::Async::Delay(300);
    }
};

// The main menu fades out over 200 ms.
class MainMenu : public virtual Brask::SafeSpaces::Menus::Main::Controllers::IMainMenuController,
                 public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> SetupEpisodePlayButtonsAsync(
        Brask::SafeSpaces::Menus::Episodes::EpisodesToSelect) override {
        Unused();
    }
    Platform::Async::Task<Brask::SafeSpaces::Menus::Main::MainMenuItemSelected> AwaitUserInput(
        Brask::SafeSpaces::Menus::Episodes::EpisodesToSelect) override {
        Unused();
    }
    Platform::Async::Task<> HideAsync() override {
        Record("MainMenu", "Hide");
        return Platform::Async::Delay(200);
    }
};

// Keeps the enabled flag as well as recording each change, so a test can check the final state and
// the moment it was set. A repeated value is recorded too.
class TapSource : public virtual Brask::Gameplay::Timings::Input::Controllers::IUserInputController,
                  public virtual Platform::Engine::Managed {
public:
    Platform::Engine::EventView<> ButtonClicked() override { return Platform::Engine::EventView(_clicked); }
    std::string TapPath() const override { return {}; }
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override {
        _enabled = value;
        Record("Tap", value ? "On" : "Off");
    }

private:
    // Starts enabled without a record, so the first entry comes from the code under test.
    bool _enabled = true;
    Platform::Engine::Event<> _clicked;
};

}  // namespace Kavu::Testing::TvFakes
