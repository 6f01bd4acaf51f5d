#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/items/ItemKind.h"
#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "persons/path_items/IPerson.h"
#include "persons/path_items/IPersonImplFactory.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::PathItems {

// The shared base of the person-kind facades (player, enemies, girl): it holds the facade's person core and
// answers every person member by forwarding to it, so a facade writes only what it adds or answers itself (the
// shared enemy core overrides ItemKind, IsDetectableFor and Score). Forwards return the core's results and tasks
// unchanged.
class PersonFacade : public virtual IPerson, public virtual Platform::Engine::Managed {
public:
    bool IsDetectableFor(const std::shared_ptr<IPerson>& person) const override;
    Items::ItemKind ItemKind() const override;
    Platform::Async::Task<> AwaitPositionedAsync() override;
    bool IsItBehindMe(const IHasDistance& target) const override;
    Platform::Async::Task<> SetPositionAsync(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance) override;
    float Distance() const override;
    std::int32_t GroundLevel() const override;
    void Destroy() override;
    Platform::Engine::EventView<> Destroyed() override;
    std::int32_t Score() const override;
    bool BackwardDirection() const override;
    void SetBackwardDirection(bool value) override;
    float GetGapTo(const IHasDistance& target) const override;
    float GetAbsGapTo(const IHasDistance& target) const override;
    bool IsGapGreater(float maxGap, float targetDistance) const override;
    bool IsAlive() const override;
    Platform::Engine::EventView<> Died() override;
    void Die() override;
    Attack::Presenters::AttackTasks Attack(std::shared_ptr<Damage::IDamagePerHit> damagePerHit) override;
    Attack::Presenters::AttackTasks Attack() override;
    Attack::Presenters::AttackTasks AttackNoHit() override;
    Platform::Async::Task<> AwaitDodgeAsync() override;
    Attack::Presenters::AttackTasks Kill() override;
    void SetRotation(bool backward, float angle) override;
    void SetRotation(bool backward) override;
    float Velocity() const override;
    void SetVelocity(float value) override;
    Platform::Async::Task<std::shared_ptr<Application::Scores::IAward>> AwaitNextItemPassedAsync() override;
    Platform::Async::Task<> AwaitNextItemHandledAsync() override;
    Platform::Async::Task<> HitAsync(Hits::HitParameters hitParameters) override;
    Platform::Async::Task<> ReUseAsync(Spawning::PathItems::Factories::Persons::PersonParameters parameters) override;
    bool IsDamageable(Hits::HitPlace hitPlace) const override;

protected:
    // `itemKind` is the facade's own kind (the player passes Player).
    PersonFacade(IPersonImplFactory& personImplFactory,
                 const Spawning::PathItems::Factories::Persons::PersonParameters& parameters, Items::ItemKind itemKind);
    // A facade over a core made elsewhere: an enemy path item forwards to its shared enemy core.
    explicit PersonFacade(std::shared_ptr<IPerson> person);

    const std::shared_ptr<IPerson>& Person() const { return _person; }

private:
    std::shared_ptr<IPerson> _person;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::PathItems
