/*
 * Lets a test fake of a person compile without spelling out the whole interface, and makes a call
 * the test did not foresee fail at once instead of passing on a meaningless 0 or false. Each
 * method body is a lone throw, so the class holds no state and asks for no order of calls. The
 * bases are virtual, so a fake that also inherits IPerson or Managed virtually by another path
 * still has one copy of each.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "persons/path_items/IPerson.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"

namespace Kavu::Testing {

// Every member of the person facade throws the not-implemented error, so a fake derives from it and overrides only
// what its test uses. The award's Score keeps the interface's default.
class PersonStub : public virtual Brask::Gameplay::Items::Persons::PathItems::IPerson,
                   public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::Items::Persons::PathItems::IPerson>;

    // The parameters stay unnamed here and below because no body reads them. The override keyword
    // ties each signature to the interface: a changed parameter or const there breaks the build
    // here instead of leaving a stray overload behind.
    bool IsDetectableFor(const std::shared_ptr<Brask::Gameplay::Items::Persons::PathItems::IPerson>&) const override {
        throw Platform::Engine::NotImplementedError();
    }
    // The return type is written with its full namespace because the method has the same name,
    // which would hide the type inside the class.
    Brask::Gameplay::Items::ItemKind ItemKind() const override { throw Platform::Engine::NotImplementedError(); }
    // A plain function and not a coroutine, so the error leaves the call itself and no task is
    // ever returned. Code that stores the task and awaits it later still fails at the call. The
    // same goes for the other task-returning members.
    Platform::Async::Task<> AwaitPositionedAsync() override { throw Platform::Engine::NotImplementedError(); }
    bool IsItBehindMe(const Brask::Gameplay::IHasDistance&) const override {
        throw Platform::Engine::NotImplementedError();
    }
    Platform::Async::Task<> SetPositionAsync(float, std::int32_t) override {
        throw Platform::Engine::NotImplementedError();
    }
    // A fake that overrides one SetPosition hides the other overload for calls made through the
    // fake's own type; calls through the interface still find both. Attack and SetRotation behave
    // the same way.
    void SetPosition(float, std::int32_t) override { throw Platform::Engine::NotImplementedError(); }
    void SetPosition(float) override { throw Platform::Engine::NotImplementedError(); }
    float Distance() const override { throw Platform::Engine::NotImplementedError(); }
    std::int32_t GroundLevel() const override { throw Platform::Engine::NotImplementedError(); }
    void Destroy() override { throw Platform::Engine::NotImplementedError(); }
    // Throws as soon as the event is asked for, before anything can subscribe. A fake for code
    // that listens to Destroyed or Died has to supply an event of its own.
    Platform::Engine::EventView<> Destroyed() override { throw Platform::Engine::NotImplementedError(); }
    bool BackwardDirection() const override { throw Platform::Engine::NotImplementedError(); }
    void SetBackwardDirection(bool) override { throw Platform::Engine::NotImplementedError(); }
    float GetGapTo(const Brask::Gameplay::IHasDistance&) const override {
        throw Platform::Engine::NotImplementedError();
    }
    float GetAbsGapTo(const Brask::Gameplay::IHasDistance&) const override {
        throw Platform::Engine::NotImplementedError();
    }
    bool IsGapGreater(float, float) const override { throw Platform::Engine::NotImplementedError(); }
    bool IsAlive() const override { throw Platform::Engine::NotImplementedError(); }
    Platform::Engine::EventView<> Died() override { throw Platform::Engine::NotImplementedError(); }
    void Die() override { throw Platform::Engine::NotImplementedError(); }
    Brask::Gameplay::Items::Persons::Attack::Presenters::AttackTasks Attack(
        std::shared_ptr<Brask::Gameplay::Items::Persons::Damage::IDamagePerHit>) override {
        throw Platform::Engine::NotImplementedError();
    }
    Brask::Gameplay::Items::Persons::Attack::Presenters::AttackTasks Attack() override {
        throw Platform::Engine::NotImplementedError();
    }
    Brask::Gameplay::Items::Persons::Attack::Presenters::AttackTasks AttackNoHit() override {
        throw Platform::Engine::NotImplementedError();
    }
    Platform::Async::Task<> AwaitDodgeAsync() override { throw Platform::Engine::NotImplementedError(); }
    Brask::Gameplay::Items::Persons::Attack::Presenters::AttackTasks Kill() override {
        throw Platform::Engine::NotImplementedError();
    }
    void SetRotation(bool, float) override { throw Platform::Engine::NotImplementedError(); }
    void SetRotation(bool) override { throw Platform::Engine::NotImplementedError(); }
    float Velocity() const override { throw Platform::Engine::NotImplementedError(); }
    void SetVelocity(float) override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<std::shared_ptr<Brask::Application::Scores::IAward>> AwaitNextItemPassedAsync() override {
        throw Platform::Engine::NotImplementedError();
    }
    Platform::Async::Task<> AwaitNextItemHandledAsync() override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<> HitAsync(Brask::Gameplay::Items::Persons::Hits::HitParameters) override {
        throw Platform::Engine::NotImplementedError();
    }
    Platform::Async::Task<> ReUseAsync(
        Brask::Gameplay::Spawning::PathItems::Factories::Persons::PersonParameters) override {
        throw Platform::Engine::NotImplementedError();
    }
    bool IsDamageable(Brask::Gameplay::Items::Persons::Hits::HitPlace) const override {
        throw Platform::Engine::NotImplementedError();
    }
};

}  // namespace Kavu::Testing
