/*
 * Stands in for the ward's camera, sound, skip button and persons, so that a test can run the
 * ward's story without the real components. The fakes write a record at the moment of the call,
 * then return a task that ends after a fixed delay, at once, or when the test answers it. Records
 * and delays together give a timeline of what was called and when. The ward's own getters leave no
 * record; they only hand out the two person fakes.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/ui/buttons/ButtonClick.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Waits.h"
#include "scenes/hospital_ward/IHospitalWardCameraPresenter.h"
#include "scenes/hospital_ward/IHospitalWardController.h"
#include "scenes/hospital_ward/IHospitalWardSoundController.h"
#include "scenes/hospital_ward/IHospitalWardUIController.h"
#include "scenes/hospital_ward/persons/IHospitalWardGirlPresenter.h"
#include "scenes/hospital_ward/persons/IHospitalWardPlayerPresenter.h"
#include "tests/scenes/StoryFakes.h"

// Fakes of the ward's components, recording as the story fakes do.
namespace Kavu::Testing::WardFakes {

using StoryFakes::Record;
using ButtonClick = Brask::Application::UI::Buttons::ButtonClick;

// The skip button: a wait is answered by Tap(); the close answers a pending one with Canceled.
class UI : public virtual Brask::HospitalWard::IHospitalWardUIController, public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<ButtonClick> AwaitSkipAsync() override {
        Record("Skip", "Await");
        // A new source replaces the one from an earlier wait, so a later tap or close reaches only
        // the latest wait.
        _click.emplace();
        return _click->GetTask();
    }
    Platform::Async::Task<> CloseAsync() override {
        Record("Skip", "Close");
        // Before the first wait there is nothing to answer, and the close is just recorded. After
        // a tap the wait already has its result, so the Try form leaves Clicked in place.
        if (_click) {
            _click->TrySetResult(ButtonClick::Canceled);
        }
        return Platform::Async::CompletedTask();
    }
    // True from the first AwaitSkipAsync on. Nothing empties _click, so neither a tap nor a close
    // turns this false again.
    bool Shown() const { return _click.has_value(); }
    void Tap() {
        if (_click) {
            _click->TrySetResult(ButtonClick::Clicked);
        }
    }

private:
    std::optional<Platform::Async::CompletionSource<ButtonClick>> _click;
};

// Each switch settles 300 ms after the call.
class Cameras : public virtual Brask::HospitalWard::IHospitalWardCameraPresenter,
                public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> SetWindowCameraAsync() override { return Switch("Window"); }
    Platform::Async::Task<> SetSurgeonInstrumentsCameraAsync() override { return Switch("SurgeryInstruments"); }

private:
    // The record marks the start of a switch, not its end: the next step of a caller that awaits
    // it shows up 300 ms later in the timeline.
    static Platform::Async::Task<> Switch(const char* kind) {
        Record("Camera", "Set", {{"kind", kind}});
        return Platform::Async::Delay(300);
    }
};

// The call for help lasts 2000 ms.
class Sound : public virtual Brask::HospitalWard::IHospitalWardSoundController,
              public virtual Platform::Engine::Managed {
public:
    void Stop() override { Record("Sound", "Stop"); }
    Platform::Async::Task<> HelpAsync() override {
        Record("Sound", "Help");
        return Platform::Async::Delay(2000);
    }
};

class Girl : public virtual Brask::HospitalWard::Persons::IHospitalWardGirlPresenter,
             public virtual Platform::Engine::Managed {
public:
    void Hide() override { Record("Girl", "Hide"); }
    void Mute() override { Record("Girl", "Mute"); }
};

// The get-up lasts 1000 ms.
class Player : public virtual Brask::HospitalWard::Persons::IHospitalWardPlayerPresenter,
               public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> GetUpAsync() override {
        Record("Player", "GetUp");
        return Platform::Async::Delay(1000);
    }
};

class Ward : public virtual Brask::HospitalWard::IHospitalWardController, public virtual Platform::Engine::Managed {
public:
    // Held by their concrete types, and the getters return these same instances on each call, so a
    // test and the code it runs share one girl and one player.
    std::shared_ptr<Girl> girl = std::make_shared<Girl>();
    std::shared_ptr<Player> player = std::make_shared<Player>();

    std::shared_ptr<Brask::HospitalWard::Persons::IHospitalWardGirlPresenter> GetGirlPresenter() override {
        return girl;
    }
    std::shared_ptr<Brask::HospitalWard::Persons::IHospitalWardPlayerPresenter> GetPlayerPresenter() override {
        return player;
    }
};

}  // namespace Kavu::Testing::WardFakes
