/*
 * Replaces what the hub's character works with: animator, cans, cameras, root motion, teleports
 * and sounds. A call is logged when it starts, and the task it returns sets how long the caller
 * has to wait. Camera and teleport times are public fields that a test may change, while sounds
 * finish at once and so add nothing to a measured time. Tests compare the resulting timeline line
 * by line, which makes the record names and the order of their fields part of the contract.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/IKavuAnimator.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "app/ITeleportPresenter.h"
#include "app/audio/controllers/IAudioController.h"
#include "gameplay/positioning/ISafeSpaceRootMotionController.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"
#include "scenes/safe_spaces/cameras/ISafeSpaceCameraPresenter.h"
#include "scenes/safe_spaces/players/ICanController.h"
#include "tests/support/FakeLog.h"

// Fakes of the hub character's collaborators. Each records `fake <subject> <verb>` on the event log, so that a
// test reads what happened when as one timeline.
namespace Kavu::Testing::HubFakes {

using FakeLog::Record;
using FakeLog::Timeline;

class Animator : public virtual Brask::Core::Animations::IKavuAnimator<>, public virtual Platform::Engine::Managed {
public:
    // Leaves no record, as do the slow-motion calls below, so a timeline can't show whether they
    // were made.
    void EnableMirror(bool) override {}
    void SetParameter(Brask::Generated::Enums::Animators::Parameters::AnimatorParameter parameter) override {
        Record("Animator", "SetParameter", {{"parameter", Platform::Text::EnumName(parameter)}});
    }
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override {
        // The value is kept as well as logged, so Enabled() answers with the last one set, and
        // with false before that.
        _enabled = value;
        Record("Animator", "SetEnabled", {{"value", value ? "true" : "false"}});
    }
    void SlowMotion(std::int32_t) override {}
    void FinishSlowMotion() override {}

private:
    bool _enabled = false;
};

class Cans : public virtual Brask::SafeSpaces::Players::ICanController, public virtual Platform::Engine::Managed {
public:
    void ShowCan(Brask::SafeSpaces::VendingMachines::CanColor canColor) override {
        Record("Can", "ShowCan", {{"color", Platform::Text::EnumName(canColor)}});
    }
    void HideCan() override { Record("Can", "HideCan"); }
};

// Each switch settles `settleMs` after the call.
class Cameras : public virtual Brask::SafeSpaces::Cameras::ISafeSpaceCameraPresenter,
                public virtual Platform::Engine::Managed {
public:
    // Read at each switch, so a new value applies to the switches that start after it is set.
    std::int64_t settleMs = 300;

    Platform::Async::Task<> SetStandardCameraAsync() override { return Switch("Standard"); }
    Platform::Async::Task<> SetCanCameraAsync() override { return Switch("Can"); }
    Platform::Async::Task<> SetUpgradesCameraAsync() override { return Switch("Upgrades"); }
    Platform::Async::Task<> SetTvSetCameraAsync() override { return Switch("TvSet"); }

private:
    Platform::Async::Task<> Switch(const std::string& kind) {
        Record("Camera", "Set", {{"kind", kind}});
        return Platform::Async::Delay(settleMs);
    }
};

class RootMotion : public virtual Brask::Gameplay::ISafeSpaceRootMotionController,
                   public virtual Platform::Engine::Managed {
public:
    void FixPosition() override { Record("RootMotion", "FixPosition"); }
};

// Each teleport lasts `teleportMs`.
class Teleports : public virtual Brask::Application::ITeleportPresenterFactory,
                  public virtual Platform::Engine::Managed {
public:
    // Copied into a teleport when it is created; a change afterwards affects only teleports
    // created later.
    std::int64_t teleportMs = 1500;

    std::shared_ptr<Brask::Application::ITeleportPresenter> Create(
        Brask::Application::TeleportationKind teleportationKind) override {
        Record("Teleport", "Create", {{"kind", Platform::Text::EnumName(teleportationKind)}});
        // Create and TeleportAsync log separately, so a teleport that is created but never started
        // leaves just its Create line.
        return std::make_shared<Teleport>(teleportMs);
    }

private:
    class Teleport : public virtual Brask::Application::ITeleportPresenter, public virtual Platform::Engine::Managed {
    public:
        explicit Teleport(std::int64_t ms) : _ms(ms) {}
        Platform::Async::Task<> TeleportAsync(bool bloody) override {
            Record("Teleport", "TeleportAsync", {{"bloody", bloody ? "true" : "false"}});
            return Platform::Async::Delay(_ms);
        }

    private:
        std::int64_t _ms;
    };
};

// One template serves every kind of sound, provided that EnumName can name the values of TKind.
template <class TKind>
class Sounds : public virtual Brask::Application::Audio::Controllers::IAudioController<TKind>,
               public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> PlayAsync(TKind kind, bool loop) override {
        Record("Sound", "PlayAsync", {{"kind", Platform::Text::EnumName(kind)}, {"loop", loop ? "true" : "false"}});
        // The task is already complete, so the logged loop flag makes no difference to the wait: a
        // looping sound ends as soon as a single one.
        return Platform::Async::CompletedTask();
    }
    void Stop() override { Record("Sound", "Stop"); }
};

}  // namespace Kavu::Testing::HubFakes
