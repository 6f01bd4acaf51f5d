/*
 * Answers each person call from one of the parts copied in at construction: position, kind and
 * removal from the inner item, direction and velocity from the velocity provider, and the rest
 * from the part for that concern. The constructor does the only real sequencing: it stores the
 * providers, sets direction and rotation, then creates the item. Almost no state lives here, so
 * cores built from the same parts also share what those parts remember.
 */
#include "persons/path_items/PersonImpl.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::PathItems {

namespace Async = Platform::Async;
using Attack::Presenters::AttackTasks;
using Spawning::PathItems::Factories::Persons::PersonParameters;

// The body keeps the construction order; member initialisers would follow the declaration order instead.
PersonImpl::PersonImpl(const PersonParameters& parameters, Items::ItemKind itemKind, const PersonParts& parts) {
    // The velocity and rotation providers have to be stored before the two calls below, which go
    // through the members.
    _velocityProvider = parts.velocityProvider;
    _rotationProvider = parts.rotationProvider;
    _handlerProcessor = parts.handlerProcessor;
    _hittableImpl = parts.hittable;
    _hitPlaceDamageProviderImpl = parts.hitPlaceDamageProvider;
    // Writes to a provider that other cores from the same factory also hold, so building a second
    // core changes the direction the first one reports.
    _velocityProvider->SetBackwardDirection(parameters.BackwardDirection());
    // Reads the direction back from the provider and not from the parameters, so the rotation
    // follows what the provider actually holds. With BackwardDirection() true in the parameters,
    // the provider is set to true and, if it reports true, SetRotation(true) follows.
    _rotationProvider->SetRotation(_velocityProvider->BackwardDirection());
    _id = parameters.Id();
    // The inner item is the one member obtained from a factory here; the others are copied from
    // the parts.
    _item = parts.pathItemImplFactory->Create(itemKind, parameters);
    _behindPositionChecker = parts.behindPositionChecker;
    _canAttack = parts.canAttack;
    _gapCalculator = parts.gapCalculator;
    _deathProvider = parts.deathProvider;
}

// The argument is ignored, even when it is null.
bool PersonImpl::IsDetectableFor(const std::shared_ptr<IPerson>&) const {
    return false;
}

Items::ItemKind PersonImpl::ItemKind() const {
    return _item->ItemKind();
}

Async::Task<> PersonImpl::AwaitPositionedAsync() {
    return _item->AwaitPositionedAsync();
}

bool PersonImpl::IsItBehindMe(const IHasDistance& target) const {
    return _behindPositionChecker->IsItBehindMe(target);
}

Async::Task<> PersonImpl::SetPositionAsync(float distance, std::int32_t groundLevel) {
    return _item->SetPositionAsync(distance, groundLevel);
}

void PersonImpl::SetPosition(float distance, std::int32_t groundLevel) {
    _item->SetPosition(distance, groundLevel);
}

void PersonImpl::SetPosition(float distance) {
    _item->SetPosition(distance);
}

float PersonImpl::Distance() const {
    return _item->Distance();
}

std::int32_t PersonImpl::GroundLevel() const {
    return _item->GroundLevel();
}

// Goes to the inner item alone, while Die() goes to the death provider; neither method here calls
// the other.
void PersonImpl::Destroy() {
    _item->Destroy();
}

Platform::Engine::EventView<> PersonImpl::Destroyed() {
    return _item->Destroyed();
}

bool PersonImpl::BackwardDirection() const {
    return _velocityProvider->BackwardDirection();
}

// Makes no rotation call, unlike the constructor, which sets both. A caller that also needs the
// person turned uses SetRotation.
void PersonImpl::SetBackwardDirection(bool value) {
    _velocityProvider->SetBackwardDirection(value);
}

// Only the target is passed on; the calculator has to know this person's own position by itself.
float PersonImpl::GetGapTo(const IHasDistance& target) const {
    return _gapCalculator->GetGapTo(target);
}

float PersonImpl::GetAbsGapTo(const IHasDistance& target) const {
    return _gapCalculator->GetAbsGapTo(target);
}

bool PersonImpl::IsGapGreater(float maxGap, float targetDistance) const {
    return _gapCalculator->IsGapGreater(maxGap, targetDistance);
}

bool PersonImpl::IsAlive() const {
    return _deathProvider->IsAlive();
}

Platform::Engine::EventView<> PersonImpl::Died() {
    return _deathProvider->Died();
}

void PersonImpl::Die() {
    _deathProvider->Die();
}

AttackTasks PersonImpl::Attack(std::shared_ptr<Damage::IDamagePerHit> damagePerHit) {
    return _canAttack->Attack(std::move(damagePerHit));
}

AttackTasks PersonImpl::Attack() {
    return _canAttack->Attack();
}

AttackTasks PersonImpl::AttackNoHit() {
    return _canAttack->AttackNoHit();
}

Async::Task<> PersonImpl::AwaitDodgeAsync() {
    return _canAttack->AwaitDodgeAsync();
}

AttackTasks PersonImpl::Kill() {
    return _canAttack->Kill();
}

void PersonImpl::SetRotation(bool backward, float angle) {
    _rotationProvider->SetRotation(backward, angle);
}

void PersonImpl::SetRotation(bool backward) {
    _rotationProvider->SetRotation(backward);
}

float PersonImpl::Velocity() const {
    return _velocityProvider->Velocity();
}

void PersonImpl::SetVelocity(float value) {
    _velocityProvider->SetVelocity(value);
}

Async::Task<std::shared_ptr<Application::Scores::IAward>> PersonImpl::AwaitNextItemPassedAsync() {
    return _handlerProcessor->AwaitNextItemPassedAsync();
}

Async::Task<> PersonImpl::AwaitNextItemHandledAsync() {
    return _handlerProcessor->AwaitNextItemHandledAsync();
}

Async::Task<> PersonImpl::HitAsync(Hits::HitParameters hitParameters) {
    return _hittableImpl->HitAsync(std::move(hitParameters));
}

Async::Task<> PersonImpl::ReUseAsync(PersonParameters parameters) {
    // With a distance of 40 and a ground level of 1 this calls SetPosition(40, 1). The id and
    // direction in the parameters are not read, so the core keeps its old id.
    _item->SetPosition(parameters.Distance(), parameters.GroundLevel());
    // The move is already done, so the task is returned complete and an awaiting caller has
    // nothing to wait for.
    return Async::CompletedTask();
}

bool PersonImpl::IsDamageable(Hits::HitPlace hitPlace) const {
    return _hitPlaceDamageProviderImpl->IsDamageable(hitPlace);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::PathItems
