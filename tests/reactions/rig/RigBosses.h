#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "enemies/bosses/scorpion/IScorpion.h"
#include "persons/player/weapons/IWeaponController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "tests/reactions/rig/RigEnemies.h"

// The bosses the player meets and what of the player only their encounters read.
namespace Kavu::Testing::Reactions {

// The scorpion boss, charged or not, on its roof or on the ground. Its own handling of the player writes
// `Enemy AwaitNextItemPassedAsync`, its rage `Enemy RageAsync`, its surface flash `Enemy ShowEffectAsync`, each
// with its `...Done` after `ms`; being made a chaser writes nothing (DenyDestroy writes `Enemy DenyDestroy`).
class RigScorpion : public virtual Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::IScorpion,
                    public RigEnemy,
                    public RigUnmovedFighter {
public:
    RigScorpion(std::shared_ptr<RigClock> clock, float distance, bool electric, bool onTop)
        : RigEnemy(std::move(clock), Brask::Gameplay::Items::ItemKind::ScorpionBoss, distance),
          _electric(electric),
          _onTop(onTop) {}

    bool IsElectric() const override { return _electric; }
    bool IsOnTopOfBuilding() const override { return _onTop; }
    Platform::Async::Task<> RageAsync() override { return Act("RageAsync"); }
    Platform::Async::Task<> ShowEffectAsync() override { return Act("ShowEffectAsync"); }
    void ShowElectricSurface(bool) override;
    Platform::Async::Task<> TurnOffElectricAsync() override;
    Platform::Async::Task<std::shared_ptr<Brask::Application::Scores::IAward>> AwaitNextItemPassedAsync() override;

    Platform::Async::Task<> ChaseBehindAsync() override;
    Platform::Async::Task<> FightAsync() override;
    Platform::Async::Task<> InteractWithHydrantAsync() override;
    void DenyDestroy() override { Write("Enemy", "DenyDestroy"); }
    void Destroy() override { _destroyed.Raise(); }
    Platform::Engine::EventView<> Destroyed() override { return Platform::Engine::EventView(_destroyed); }

private:
    bool _electric;
    bool _onTop;
    Platform::Engine::Event<> _destroyed;
};

// The weapon the player carries, or none; nothing of it is changed by the boss's encounter.
class RigWeapon : public virtual Brask::Gameplay::Items::Persons::Players::Weapons::IWeaponController,
                  public virtual Platform::Engine::Managed {
public:
    bool hasWeapon = false;

    void ShowRoadSign(bool) override;
    void ShowSaw(bool) override;
    bool HasWeapon() const override { return hasWeapon; }
    void RemoveWeapon() override;
};

}  // namespace Kavu::Testing::Reactions
