/*
 * Supplies test versions of the path items, traps, item registry and chasers that a reaction
 * meets, with distances, bar kinds and delays chosen by the test. The traps share RigItem for
 * position and destruction and add their bar kind and effects. The chasers share RigChaserBase,
 * whose Act() writes the call and then waits on the clock. Public fields are the settings: they
 * are read when the matching call is made, so a change has to come before that call.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enemies/bosses/scorpion/chasers/IScorpionBossChaser.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/providers/IItemProvider.h"
#include "gameplay/items/traps/chasms/path_items/IChasm.h"
#include "gameplay/items/traps/downhills/path_items/IDownhill.h"
#include "gameplay/items/traps/electric/IElectricFence.h"
#include "gameplay/items/traps/walls/path_items/IWall.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/interactables/InteractableItemParameters.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "tests/reactions/rig/RigClock.h"
#include "timing/pendulum/PendulumKind.h"

namespace Kavu::Testing::Reactions {

namespace PathItems = Brask::Gameplay::Spawning::PathItems;
namespace Traps = Brask::Gameplay::Items::Traps;
using Brask::Gameplay::Items::ItemKind;
using Brask::Gameplay::Timings::Pendulum::PendulumKind;

// A path item standing at `distance`; what a reaction does not use of it throws.
class RigItem : public virtual PathItems::IItem<PathItems::Factories::Interactables::InteractableItemParameters>,
                public virtual Platform::Engine::Managed {
public:
    // IItem is a virtual base of this class, so a trap interface that also inherits it virtually
    // shares one item part with RigItem, and the overrides below serve both.
    RigItem(Brask::Gameplay::Items::ItemKind kind, float distance) : _kind(kind), _distance(distance) {}

    // Inside this class the name ItemKind means this method, which is why the enum is written with
    // its full path.
    Brask::Gameplay::Items::ItemKind ItemKind() const override { return _kind; }
    // Counts as placed from the start: the task is already complete, so awaiting it adds no rig
    // time.
    Platform::Async::Task<> AwaitPositionedAsync() override { return Platform::Async::CompletedTask(); }
    Platform::Async::Task<> ReUseAsync(PathItems::Factories::Interactables::InteractableItemParameters) override;
    bool IsItBehindMe(const Brask::Gameplay::IHasDistance&) const override;
    Platform::Async::Task<> SetPositionAsync(float, std::int32_t) override;
    void SetPosition(float, std::int32_t) override;
    void SetPosition(float) override;
    // Stays at the constructor's value, since the position setters throw. A MovingPerson running
    // from 0 at 5 units a second is level with an item at 20 after 4 seconds.
    float Distance() const override { return _distance; }
    std::int32_t GroundLevel() const override { return 0; }
    void Destroy() override;
    // Each Destroy() call raises this event, a second call included.
    Platform::Engine::EventView<> Destroyed() override { return Platform::Engine::EventView(_destroyed); }

private:
    Brask::Gameplay::Items::ItemKind _kind;
    float _distance;
    Platform::Engine::Event<> _destroyed;
};

// A trap of one item interface with its bar kind; a chasm's and a fence's own camera writes
// `Trap SetCameraAsync camera`, a downhill's award `Trap ShowScoreAward`, a fence's shock `Shock ShowAsync`
// and, after `shockMs`, `Shock Shown`.
class RigWall : public virtual Traps::Walls::PathItems::IWall, public RigItem {
public:
    // The item kind is fixed by the class, so the caller picks just the distance and the bar.
    RigWall(float distance, Brask::Gameplay::Timings::Pendulum::PendulumKind pendulumKind)
        : RigItem(Brask::Gameplay::Items::ItemKind::Wall, distance), _pendulum(pendulumKind) {}
    // As with ItemKind, the method hides the enum of the same name inside the class, so the full
    // path is needed.
    Brask::Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override { return _pendulum; }

private:
    Brask::Gameplay::Timings::Pendulum::PendulumKind _pendulum;
};

// Its camera call writes under the subject Trap, as the fence's does, so both give the same line
// for the same camera. The returned task is already complete.
class RigChasm : public virtual Traps::Chasms::PathItems::IChasm, public RigItem {
public:
    RigChasm(float distance, Brask::Gameplay::Timings::Pendulum::PendulumKind pendulumKind)
        : RigItem(Brask::Gameplay::Items::ItemKind::Chasm, distance), _pendulum(pendulumKind) {}
    Brask::Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override { return _pendulum; }
    Platform::Async::Task<> SetCameraAsync(Brask::Gameplay::Cameras::CameraKind cameraKind) override;

private:
    Brask::Gameplay::Timings::Pendulum::PendulumKind _pendulum;
};

class RigDownhill : public virtual Traps::Downhills::PathItems::IDownhill, public RigItem {
public:
    RigDownhill(float distance, Brask::Gameplay::Timings::Pendulum::PendulumKind pendulumKind)
        : RigItem(Brask::Gameplay::Items::ItemKind::Downhill, distance), _pendulum(pendulumKind) {}
    Brask::Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override { return _pendulum; }
    // Writes the line and nothing else: no score is counted and no time passes.
    void ShowScoreAward() override;

private:
    Brask::Gameplay::Timings::Pendulum::PendulumKind _pendulum;
};

class RigShock : public virtual Traps::Electric::Effects::Controllers::Shock::IElectricShockEffectController,
                 public virtual Platform::Engine::Managed {
public:
    explicit RigShock(std::shared_ptr<RigClock> clock) : _clock(std::move(clock)) {}

    // Milliseconds, taken when ShowAsync() is called, so set it before the reaction starts the
    // shock.
    std::int64_t shockMs = 400;

    Platform::Async::Task<> ShowAsync() override;
    Platform::Engine::EventView<> Finished() override { return Platform::Engine::EventView(_finished); }

private:
    std::shared_ptr<RigClock> _clock;
    Platform::Engine::Event<> _finished;
};

class RigFence : public virtual Traps::Electric::IElectricFence, public RigItem {
public:
    // Unlike the wall, chasm and downhill, the fence takes its item kind from the caller. The
    // clock is passed on to the shock, as the fence's own camera call needs none.
    RigFence(Brask::Gameplay::Items::ItemKind kind, float distance,
             Brask::Gameplay::Timings::Pendulum::PendulumKind pendulumKind, std::shared_ptr<RigClock> clock)
        : RigItem(kind, distance), _pendulum(pendulumKind), shock(std::make_shared<RigShock>(std::move(clock))) {}
    Brask::Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override { return _pendulum; }
    Platform::Async::Task<> SetCameraAsync(Brask::Gameplay::Cameras::CameraKind cameraKind) override;
    // Hands out the same object as the public shock field, so a test that sets shock->shockMs
    // changes how long a reaction waits on this effect.
    std::shared_ptr<Traps::Electric::Effects::Controllers::Shock::IElectricShockEffectController>
    ElectricShockEffectController() const override {
        return shock;
    }

private:
    Brask::Gameplay::Timings::Pendulum::PendulumKind _pendulum;

public:
    // Made in the constructor and kept under its concrete type, which keeps shockMs within a
    // test's reach.
    std::shared_ptr<RigShock> shock;
};

// The scene's item registry as far as reactions read it: the ground-level change an item makes.
class RigItemProvider : public virtual Brask::Gameplay::Items::Providers::IItemProvider,
                        public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::Items::Providers::IItemProvider>;

    // The answer for whatever item is asked about; the item itself is not looked at.
    std::int32_t groundLevelChange = -1;

    void AddRange(const std::vector<std::shared_ptr<PathItems::IItem<>>>&) override;
    std::vector<std::shared_ptr<PathItems::Custom::IDetectableItem>> GetClosestItems(
        const std::shared_ptr<Brask::Gameplay::Items::Persons::PathItems::IPerson>&) override;
    void ReorderItems() override;
    std::int32_t GetGroundLevelChange(const std::shared_ptr<PathItems::IItem<>>& item) const override;

protected:
    // Returns a reference to a member, so it is valid while the provider lives. AddRange() throws
    // instead of filling the list, so it stays empty.
    const std::vector<std::shared_ptr<PathItems::Custom::IDetectableItem>>& RegisteredItems() const override {
        return _none;
    }

private:
    std::vector<std::shared_ptr<PathItems::Custom::IDetectableItem>> _none;
};

// A chaser that writes each call, `<subject> <operation>`, and completes a scripted kill or move after `ms` with
// `<subject> <operation>Done`. DenyDestroy writes `<subject> DenyDestroy`.
class RigChaserBase : public virtual Brask::Gameplay::Items::Persons::Enemies::IChaser,
                      public virtual Platform::Engine::Managed {
public:
    // The subject leads the lines this chaser writes, so each derived class passes its own.
    RigChaserBase(std::shared_ptr<RigClock> clock, std::string subject)
        : _clock(std::move(clock)), _subject(std::move(subject)) {}

    // Milliseconds for each kill or move. Act() reads it at the call, so two calls in one test can
    // be given different lengths.
    std::int64_t ms = 300;

    // Leaves no state behind: a later Destroy() still writes its line and raises the event.
    void DenyDestroy() override { Write(_subject, "DenyDestroy"); }
    void Destroy() override;
    Platform::Engine::EventView<> Destroyed() override { return Platform::Engine::EventView(_destroyed); }

protected:
    // Shared path of the kills and moves in the derived classes. Each override passes its own
    // method name, which ends up in both the start and the end line, so changing such a string
    // changes what tests read in the log.
    Platform::Async::Task<> Act(const std::string& operation);

private:
    std::shared_ptr<RigClock> _clock;
    std::string _subject;
    Platform::Engine::Event<> _destroyed;
};

// The kills differ in the written name alone; they all last the base's ms.
class RigHoboChaser : public virtual Brask::Gameplay::Items::Persons::Enemies::Hobos::Chasers::IHoboChaser,
                      public RigChaserBase {
public:
    explicit RigHoboChaser(std::shared_ptr<RigClock> clock) : RigChaserBase(std::move(clock), "HoboChaser") {}

    Platform::Async::Task<> KillPlayerNearChasmAsync() override { return Act("KillPlayerNearChasmAsync"); }
    Platform::Async::Task<> KillPlayerNearDownhillAsync() override { return Act("KillPlayerNearDownhillAsync"); }
    Platform::Async::Task<> KillNearPropAsync() override { return Act("KillNearPropAsync"); }
    Platform::Async::Task<> KillNearWallAsync() override { return Act("KillNearWallAsync"); }
    Platform::Async::Task<> KillNearHoboAsync() override { return Act("KillNearHoboAsync"); }
};

// Its moves and fight wait in the same way as the hobo chaser's kills. The separate subject tells
// the two chasers apart in one log.
class RigScorpionBossChaser
    : public virtual Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Chasers::IScorpionBossChaser,
      public RigChaserBase {
public:
    explicit RigScorpionBossChaser(std::shared_ptr<RigClock> clock)
        : RigChaserBase(std::move(clock), "ScorpionBossChaser") {}

    Platform::Async::Task<> ChaseBehindAsync() override { return Act("ChaseBehindAsync"); }
    Platform::Async::Task<> FightAsync() override { return Act("FightAsync"); }
    Platform::Async::Task<> InteractWithHydrantAsync() override { return Act("InteractWithHydrantAsync"); }
};

}  // namespace Kavu::Testing::Reactions
