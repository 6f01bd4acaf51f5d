/*
 * Declares the person core and the bundle of scope services it is built from. A factory fills the
 * bundle once and passes it by reference to each new core, which copies the shared pointers it
 * needs and so keeps those services alive by itself. The bundle's path item factory is used during
 * construction and not kept; its product, the inner item, is. After construction the pointers are
 * not reassigned, so the core answers from the same services for its whole life.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/items/IBehindPositionChecker.h"
#include "gameplay/items/IHandlerProcessor.h"
#include "gameplay/positioning/IRotationProvider.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/gaps/IGapCalculator.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/fightings/IHitPlaceDamageProvider.h"
#include "persons/health/health/IDeathProvider.h"
#include "persons/health/hits/IHittable.h"
#include "persons/path_items/IPersonImpl.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::PathItems {

// The parts of one person scope that a person core answers with.
struct PersonParts {
    // PersonImplFactory fills these fields with designated initialisers, which C++ requires in
    // declaration order, so moving a field here means moving it there too. A field left out there
    // would compile and stay null.
    std::shared_ptr<Handling::Behind::IBehindPositionCheckerImpl> behindPositionChecker;
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttack;
    std::shared_ptr<Health::IDeathProviderImpl> deathProvider;
    std::shared_ptr<Gaps::IGapCalculatorImpl> gapCalculator;
    std::shared_ptr<Handling::IHandlerProcessor> handlerProcessor;
    std::shared_ptr<Fightings::IHitPlaceDamageProviderImpl> hitPlaceDamageProvider;
    std::shared_ptr<Hits::IHittableImpl> hittable;
    // Dereferenced in the PersonImpl constructor, as are the rotation and velocity providers; a
    // null in one of these three breaks creation itself, while a null elsewhere shows up at the
    // first call that needs it.
    std::shared_ptr<Spawning::PathItems::IPathItemImplFactory> pathItemImplFactory;
    std::shared_ptr<IRotationProvider> rotationProvider;
    std::shared_ptr<IVelocityProvider> velocityProvider;
};

// The person core: each member is one call to the part of the person's scope that answers it. A bare person is
// detected by nobody and is worth nothing.
class PersonImpl : public virtual IPersonImpl, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IPersonImpl>;

    // The direction and the matching rotation are set before the inner item exists, so a person spawned facing
    // backward is turned before anything can place it.
    PersonImpl(const Spawning::PathItems::Factories::Persons::PersonParameters& parameters, Items::ItemKind itemKind,
               const PersonParts& parts);

    // False for every person; kinds that can be detected answer for themselves in their facade or
    // their own core.
    bool IsDetectableFor(const std::shared_ptr<IPerson>& person) const override;
    Items::ItemKind ItemKind() const override;
    Platform::Async::Task<> AwaitPositionedAsync() override;
    bool IsItBehindMe(const IHasDistance& target) const override;
    Platform::Async::Task<> SetPositionAsync(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance) override;
    float Distance() const override;
    std::int32_t GroundLevel() const override;
    // Forwards to the inner item and leaves the core's pointers set, so the core does not release
    // its parts here.
    void Destroy() override;
    Platform::Engine::EventView<> Destroyed() override;
    bool BackwardDirection() const override;
    // Affects every core that shares the velocity provider, and so do SetVelocity and, through the
    // rotation provider, SetRotation.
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
    // The task comes straight from the attack part; this class adds no waiting or cancelling of
    // its own, here or in the other asynchronous members.
    Platform::Async::Task<> AwaitDodgeAsync() override;
    Attack::Presenters::AttackTasks Kill() override;
    void SetRotation(bool backward, float angle) override;
    void SetRotation(bool backward) override;
    float Velocity() const override;
    void SetVelocity(float value) override;
    Platform::Async::Task<std::shared_ptr<Application::Scores::IAward>> AwaitNextItemPassedAsync() override;
    Platform::Async::Task<> AwaitNextItemHandledAsync() override;
    Platform::Async::Task<> HitAsync(Hits::HitParameters hitParameters) override;
    // Moves the inner item only: direction and rotation stay as they are.
    Platform::Async::Task<> ReUseAsync(Spawning::PathItems::Factories::Persons::PersonParameters parameters) override;
    bool IsDamageable(Hits::HitPlace hitPlace) const override;

    // Copied from the spawn parameters; nothing reads it.
    std::int32_t Id() const { return _id; }

private:
    // Held under a more general interface than the one in PersonParts, as is the gap calculator;
    // the pointer converts on assignment and still shares ownership.
    std::shared_ptr<Handling::Behind::IBehindPositionChecker> _behindPositionChecker;
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> _canAttack;
    std::shared_ptr<Health::IDeathProviderImpl> _deathProvider;
    std::shared_ptr<Gaps::IGapCalculator> _gapCalculator;
    std::shared_ptr<Handling::IHandlerProcessor> _handlerProcessor;
    std::shared_ptr<Hits::IHittableImpl> _hittableImpl;
    std::shared_ptr<Fightings::IHitPlaceDamageProviderImpl> _hitPlaceDamageProviderImpl;
    // Source of the kind, distance and ground level, so the core has no copies of them that could
    // go stale.
    std::shared_ptr<Spawning::PathItems::IItem<>> _item;
    std::shared_ptr<IRotationProvider> _rotationProvider;
    std::shared_ptr<IVelocityProvider> _velocityProvider;
    // Zero only until the constructor body runs; ReUseAsync leaves it unchanged.
    std::int32_t _id = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::PathItems
