/*
 * Provides a fake for each part that Parts() fills in, giving canned answers and writing most
 * calls into one shared list. RecordingParts makes that list first, hands it to every fake, and
 * Parts() bundles them for the person. The fake item is not in the bundle: it sits behind the item
 * factory and is reached through Create. A test drives the person and then reads the list, where
 * calls to different parts stand in the order they were made.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/items/IBehindPositionChecker.h"
#include "gameplay/items/IHandlerProcessor.h"
#include "gameplay/positioning/IRotationProvider.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/gaps/IGapCalculator.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/fightings/IHitPlaceDamageProvider.h"
#include "persons/health/health/IDeathProvider.h"
#include "persons/health/hits/IHittable.h"
#include "persons/path_items/PersonImpl.h"
#include "platform/async/Task.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"

namespace Kavu::Testing::PersonPartFakes {

namespace Gameplay = Brask::Gameplay;
namespace Persons = Brask::Gameplay::Items::Persons;
using Calls = std::vector<std::string>;
using Platform::Async::CompletedTask;
using Platform::Async::Task;

// Each part of a person scope writes "<part>.<member>" into one shared list, so a test sees which part answered
// a call and in which order the parts were asked.
class Recording : public virtual Platform::Engine::Managed {
public:
    // Ownership of the list is shared, so a fake that outlives the test's RecordingParts still
    // writes into a live list. The pointer must not be null, because Record dereferences it
    // unchecked.
    explicit Recording(std::shared_ptr<Calls> calls) : _calls(std::move(calls)) {}

protected:
    // Const, so that const overrides such as Distance() can record too. This compiles because
    // constness covers the pointer and not the list behind it.
    void Record(std::string call) const { _calls->push_back(std::move(call)); }

private:
    std::shared_ptr<Calls> _calls;
};

class FakeItem : public virtual Gameplay::Spawning::PathItems::IItem<>, public Recording {
public:
    using Recording::Recording;

    Gameplay::Items::ItemKind ItemKind() const override {
        Record("item.ItemKind");
        return Gameplay::Items::ItemKind::Dog;
    }
    // The entry is made at the call itself, and the task is already finished, so awaiting it does
    // not hold the caller up.
    Task<> AwaitPositionedAsync() override {
        Record("item.AwaitPositionedAsync");
        return CompletedTask();
    }
    // Answers false where FakeBehind answers true, so the result alone tells which of the two
    // parts was asked.
    bool IsItBehindMe(const Gameplay::IHasDistance&) const override {
        Record("item.IsItBehindMe");
        return false;
    }
    // std::to_string prints a float with six decimals, so distance 12.5 on level 2 is logged as
    // "item.SetPositionAsync 12.500000 2". Expected strings must use that form.
    Task<> SetPositionAsync(float distance, std::int32_t groundLevel) override {
        Record("item.SetPositionAsync " + std::to_string(distance) + " " + std::to_string(groundLevel));
        return CompletedTask();
    }
    void SetPosition(float distance, std::int32_t groundLevel) override {
        Record("item.SetPosition " + std::to_string(distance) + " " + std::to_string(groundLevel));
    }
    // Logged under the same name as the overload above; the missing ground level is what tells
    // them apart.
    void SetPosition(float distance) override { Record("item.SetPosition " + std::to_string(distance)); }
    // A constant that SetPosition does not change: after SetPosition(40) this still answers 12.5.
    float Distance() const override {
        Record("item.Distance");
        return 12.5f;
    }
    std::int32_t GroundLevel() const override {
        Record("item.GroundLevel");
        return 2;
    }
    // Only logs. It does not raise _destroyed, so handlers subscribed through Destroyed() do not
    // run.
    void Destroy() override { Record("item.Destroy"); }
    // Asking for the event is itself recorded, so a test can see that a subscription was passed on
    // to the item.
    Platform::Engine::EventView<> Destroyed() override {
        Record("item.Destroyed");
        return Platform::Engine::EventView(_destroyed);
    }

private:
    Platform::Engine::Event<> _destroyed;
};

class FakeItemFactory : public virtual Gameplay::Spawning::PathItems::IPathItemImplFactory, public Recording {
public:
    // The item writes into the factory's list, so its calls fall in sequence with those of the
    // other parts.
    explicit FakeItemFactory(const std::shared_ptr<Calls>& calls)
        : Recording(calls), item(std::make_shared<FakeItem>(calls)) {}

    // Every call returns the same item, so two creations are told apart by their log entries and
    // not by the object. Of the parameters only the distance is logged.
    std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>> Create(
        Gameplay::Items::ItemKind itemKind,
        const Gameplay::Spawning::PathItems::Factories::Common::IItemParameters& parameters) override {
        Record("itemFactory.Create " + Platform::Text::EnumName(itemKind) + " " +
               std::to_string(parameters.Distance()));
        return item;
    }

    // Public, so a test can compare the object the person works with against this one.
    std::shared_ptr<FakeItem> item;
};

class FakeBehind : public virtual Gameplay::Items::Handling::Behind::IBehindPositionCheckerImpl, public Recording {
public:
    using Recording::Recording;

    bool IsItBehindMe(const Gameplay::IHasDistance&) const override {
        Record("behind.IsItBehindMe");
        return true;
    }
};

class FakeAttack : public virtual Persons::Attack::Presenters::ICanAttackImpl, public Recording {
public:
    using Recording::Recording;
    using AttackTasks = Persons::Attack::Presenters::AttackTasks;

    // The damage object is dropped; the word "damage" in the entry is the trace that this overload
    // was chosen over the bare Attack().
    AttackTasks Attack(std::shared_ptr<Persons::Damage::IDamagePerHit>) override {
        return Tasks("attack.Attack damage");
    }
    AttackTasks Attack() override { return Tasks("attack.Attack"); }
    AttackTasks AttackNoHit() override { return Tasks("attack.AttackNoHit"); }
    Task<> AwaitDodgeAsync() override {
        Record("attack.AwaitDodgeAsync");
        return CompletedTask();
    }
    AttackTasks Kill() override { return Tasks("attack.Kill"); }

private:
    // Common body of the attack calls. All five tasks are already finished, so whichever one a
    // caller awaits, it goes straight on.
    AttackTasks Tasks(std::string call) {
        Record(std::move(call));
        return AttackTasks(CompletedTask(), CompletedTask(), CompletedTask(), CompletedTask(), CompletedTask());
    }
};

class FakeDeath : public virtual Persons::Health::IDeathProviderImpl, public Recording {
public:
    using Recording::Recording;

    // Stays true even after Die(), which logs without changing any state or raising _died.
    bool IsAlive() const override {
        Record("death.IsAlive");
        return true;
    }
    Platform::Engine::EventView<> Died() override {
        Record("death.Died");
        return Platform::Engine::EventView(_died);
    }
    void Die() override { Record("death.Die"); }

private:
    Platform::Engine::Event<> _died;
};

class FakeGaps : public virtual Gameplay::Gaps::IGapCalculatorImpl, public Recording {
public:
    using Recording::Recording;

    float GetGapTo(const Gameplay::IHasDistance&) const override {
        Record("gaps.GetGapTo");
        return 1.0f;
    }
    // Gives the same 1.0 as GetGapTo, so the logged name is what shows which of the two was asked.
    float GetAbsGapTo(const Gameplay::IHasDistance&) const override {
        Record("gaps.GetAbsGapTo");
        return 1.0f;
    }
    bool IsGapGreater(float, float) const override {
        Record("gaps.IsGapGreater");
        return true;
    }
};

class FakeHandlerProcessor : public virtual Gameplay::Items::Handling::IHandlerProcessor, public Recording {
public:
    using Recording::Recording;

    // Completes at once with an empty award pointer, so a caller must not dereference the result.
    Task<std::shared_ptr<Brask::Application::Scores::IAward>> AwaitNextItemPassedAsync() override {
        Record("handler.AwaitNextItemPassedAsync");
        return Platform::Async::FromResult(std::shared_ptr<Brask::Application::Scores::IAward>());
    }
    Task<> AwaitNextItemHandledAsync() override {
        Record("handler.AwaitNextItemHandledAsync");
        return CompletedTask();
    }
};

class FakeHitPlaces : public virtual Persons::Fightings::IHitPlaceDamageProviderImpl, public Recording {
public:
    using Recording::Recording;

    bool IsDamageable(Persons::Hits::HitPlace) const override {
        Record("hitPlaces.IsDamageable");
        return false;
    }
};

class FakeHittable : public virtual Persons::Hits::IHittableImpl, public Recording {
public:
    using Recording::Recording;

    // The hit parameters are not logged: the list shows that a blow was handed on, but not which
    // one.
    Task<> HitAsync(Persons::Hits::HitParameters) override {
        Record("hittable.HitAsync");
        return CompletedTask();
    }
};

class FakeRotation : public virtual Gameplay::IRotationProvider, public Recording {
public:
    using Recording::Recording;

    // Leaves no entry, unlike the setters below, so reading the rotation does not show up in an
    // expected list.
    Gameplay::Rotation Rotation() const override { return {}; }
    void InvertRotation() override { Record("rotation.InvertRotation"); }
    // A bool is promoted to int by std::to_string, so SetRotation(true, 90) is logged as
    // "rotation.SetRotation 1 90.000000".
    void SetRotation(bool backward, float angle) override {
        Record("rotation.SetRotation " + std::to_string(backward) + " " + std::to_string(angle));
    }
    void SetRotation(bool backward) override { Record("rotation.SetRotation " + std::to_string(backward)); }
};

// Unlike the other fakes this one keeps state: the direction last set is the one read back.
class FakeVelocity : public virtual Gameplay::IVelocityProvider, public Recording {
public:
    using Recording::Recording;

    // Not recorded, so a test with an exact list need not count direction reads.
    bool BackwardDirection() const override { return _backward; }
    void SetBackwardDirection(bool value) override {
        Record("velocity.SetBackwardDirection " + std::to_string(value));
        _backward = value;
    }
    // Fixed at 3.0 whatever SetVelocity received; that setter only logs.
    float Velocity() const override {
        Record("velocity.Velocity");
        return 3.0f;
    }
    void SetVelocity(float value) override { Record("velocity.SetVelocity " + std::to_string(value)); }
    Platform::Engine::EventView<> VelocityChanged() override { return Platform::Engine::EventView(_velocityChanged); }
    // Neither this event nor VelocityChanged is raised by the setters above, and asking for them
    // leaves no entry.
    Platform::Engine::EventView<const Gameplay::DirectionChangedEventArgs&> DirectionChanged() override {
        return Platform::Engine::EventView(_directionChanged);
    }

private:
    bool _backward = false;
    Platform::Engine::Event<> _velocityChanged;
    Platform::Engine::Event<const Gameplay::DirectionChangedEventArgs&> _directionChanged;
};

// The record of a jab to the head, for blows the test hands on.
struct JabRecord : public virtual Persons::Attack::Parameters::IAttackParameters {
    Brask::Generated::Enums::Animators::Clips::AttackAnimationClip Key() const override {
        return Brask::Generated::Enums::Animators::Clips::AttackAnimationClip::JabLeft;
    }
    float AnimationDelay() const override { return 0.0f; }
    float AnimationGap() const override { return 1.0f; }
    Persons::Hits::HitPlace HitPlace() const override { return Persons::Hits::HitPlace::Head; }
};

// One fake of every part, all writing into `calls`.
struct RecordingParts {
    // Must stay the first member. Members are initialised in declaration order, and the two below
    // pass `calls` to their constructors.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    // This factory and the velocity are members, while Parts() makes the other fakes on the spot,
    // so a test can still reach them after handing the parts over.
    std::shared_ptr<FakeItemFactory> itemFactory = std::make_shared<FakeItemFactory>(calls);
    std::shared_ptr<FakeVelocity> velocity = std::make_shared<FakeVelocity>(calls);

    // Each call makes eight new fakes but reuses the factory and the velocity, so two bundles
    // share those two and the list. The designated initialisers have to follow the order in which
    // PersonParts declares its fields.
    Persons::PathItems::PersonParts Parts() const {
        return {.behindPositionChecker = std::make_shared<FakeBehind>(calls),
                .canAttack = std::make_shared<FakeAttack>(calls),
                .deathProvider = std::make_shared<FakeDeath>(calls),
                .gapCalculator = std::make_shared<FakeGaps>(calls),
                .handlerProcessor = std::make_shared<FakeHandlerProcessor>(calls),
                .hitPlaceDamageProvider = std::make_shared<FakeHitPlaces>(calls),
                .hittable = std::make_shared<FakeHittable>(calls),
                .pathItemImplFactory = itemFactory,
                .rotationProvider = std::make_shared<FakeRotation>(calls),
                .velocityProvider = velocity};
    }
};

}  // namespace Kavu::Testing::PersonPartFakes
