/*
 * Passes each person call on to a single core chosen at construction and never replaced
 * afterwards. One constructor has the factory make that core, the other accepts an existing one,
 * and from then on the methods do not differ between the two. No forward checks for null, so both
 * routes must supply a real core. The core knows nothing of the facade: an override in a derived
 * facade changes what callers of the facade see, not what the core answers.
 */
#include "persons/path_items/PersonFacade.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::PathItems {

namespace Async = Platform::Async;
using Attack::Presenters::AttackTasks;
using Spawning::PathItems::Factories::Persons::PersonParameters;

// The core is made before the derived facade's own constructor body runs. The kind travels through
// the factory and PersonImpl to the inner path item, which is where ItemKind() later reads it
// back.
PersonFacade::PersonFacade(IPersonImplFactory& personImplFactory, const PersonParameters& parameters,
                           Items::ItemKind itemKind)
    : _person(personImplFactory.Create(parameters, itemKind)) {}

// Shares ownership, so the core stays alive as long as either this facade or another holder keeps
// it.
PersonFacade::PersonFacade(std::shared_ptr<IPerson> person) : _person(std::move(person)) {}

// Over a bare PersonImpl the answer is false for everyone; a facade that can be detected has to
// override this or wrap a core that does.
bool PersonFacade::IsDetectableFor(const std::shared_ptr<IPerson>& person) const {
    return _person->IsDetectableFor(person);
}

Items::ItemKind PersonFacade::ItemKind() const {
    return _person->ItemKind();
}

Async::Task<> PersonFacade::AwaitPositionedAsync() {
    return _person->AwaitPositionedAsync();
}

bool PersonFacade::IsItBehindMe(const IHasDistance& target) const {
    return _person->IsItBehindMe(target);
}

Async::Task<> PersonFacade::SetPositionAsync(float distance, std::int32_t groundLevel) {
    return _person->SetPositionAsync(distance, groundLevel);
}

void PersonFacade::SetPosition(float distance, std::int32_t groundLevel) {
    _person->SetPosition(distance, groundLevel);
}

void PersonFacade::SetPosition(float distance) {
    _person->SetPosition(distance);
}

float PersonFacade::Distance() const {
    return _person->Distance();
}

std::int32_t PersonFacade::GroundLevel() const {
    return _person->GroundLevel();
}

void PersonFacade::Destroy() {
    _person->Destroy();
}

// The event belongs to the core and the facade raises none of its own; Died() works the same way.
Platform::Engine::EventView<> PersonFacade::Destroyed() {
    return _person->Destroyed();
}

// PersonImpl declares no Score, so over a bare core the value comes from the implementation it
// inherits.
std::int32_t PersonFacade::Score() const {
    return _person->Score();
}

bool PersonFacade::BackwardDirection() const {
    return _person->BackwardDirection();
}

void PersonFacade::SetBackwardDirection(bool value) {
    _person->SetBackwardDirection(value);
}

float PersonFacade::GetGapTo(const IHasDistance& target) const {
    return _person->GetGapTo(target);
}

float PersonFacade::GetAbsGapTo(const IHasDistance& target) const {
    return _person->GetAbsGapTo(target);
}

bool PersonFacade::IsGapGreater(float maxGap, float targetDistance) const {
    return _person->IsGapGreater(maxGap, targetDistance);
}

bool PersonFacade::IsAlive() const {
    return _person->IsAlive();
}

Platform::Engine::EventView<> PersonFacade::Died() {
    return _person->Died();
}

void PersonFacade::Die() {
    _person->Die();
}

// The argument arrives by value and is moved on, which hands over the caller's reference without
// another count change.
AttackTasks PersonFacade::Attack(std::shared_ptr<Damage::IDamagePerHit> damagePerHit) {
    return _person->Attack(std::move(damagePerHit));
}

AttackTasks PersonFacade::Attack() {
    return _person->Attack();
}

AttackTasks PersonFacade::AttackNoHit() {
    return _person->AttackNoHit();
}

Async::Task<> PersonFacade::AwaitDodgeAsync() {
    return _person->AwaitDodgeAsync();
}

AttackTasks PersonFacade::Kill() {
    return _person->Kill();
}

void PersonFacade::SetRotation(bool backward, float angle) {
    _person->SetRotation(backward, angle);
}

void PersonFacade::SetRotation(bool backward) {
    _person->SetRotation(backward);
}

float PersonFacade::Velocity() const {
    return _person->Velocity();
}

void PersonFacade::SetVelocity(float value) {
    _person->SetVelocity(value);
}

Async::Task<std::shared_ptr<Application::Scores::IAward>> PersonFacade::AwaitNextItemPassedAsync() {
    return _person->AwaitNextItemPassedAsync();
}

Async::Task<> PersonFacade::AwaitNextItemHandledAsync() {
    return _person->AwaitNextItemHandledAsync();
}

Async::Task<> PersonFacade::HitAsync(Hits::HitParameters hitParameters) {
    return _person->HitAsync(std::move(hitParameters));
}

// With a PersonImpl behind it, this repositions the existing core and makes no new one, so the
// facade and anyone holding it keep the same object.
Async::Task<> PersonFacade::ReUseAsync(PersonParameters parameters) {
    return _person->ReUseAsync(std::move(parameters));
}

bool PersonFacade::IsDamageable(Hits::HitPlace hitPlace) const {
    return _person->IsDamageable(hitPlace);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::PathItems
