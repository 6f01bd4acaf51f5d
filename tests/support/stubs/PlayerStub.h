/*
 * Extends PersonStub with the player's own members, so a player fake gets the throwing person half
 * by inheritance and the throwing player half from here. Nothing is stored and no call depends on
 * another. The Interfaces alias is declared again and hides the one in PersonStub, so looking it
 * up on this class gives IPlayer alone.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "persons/player/IPlayer.h"
#include "tests/support/stubs/PersonStub.h"

namespace Kavu::Testing {

// The player facade with every member throwing the not-implemented error; a fake overrides what it uses.
class PlayerStub : public virtual Brask::Gameplay::Items::Persons::Players::IPlayer, public PersonStub {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::Items::Persons::Players::IPlayer>;

    // Three overloads share this name, taking a distance, a target with distance and direction, or
    // nothing. A fake should override the form its code under test calls, since the stub does not
    // forward one to another and the remaining forms go on throwing.
    Platform::Async::Task<> GoToFightingAsync(float) override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<> GoToFightingAsync(
        std::shared_ptr<const Brask::Gameplay::IHasDistanceAndDirection>) override {
        throw Platform::Engine::NotImplementedError();
    }
    Platform::Async::Task<> GoToFightingAsync() override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<> FinishFightingAsync() override { throw Platform::Engine::NotImplementedError(); }
    Brask::Gameplay::Timings::Pendulum::PendulumKind IssueNext(
        const std::vector<Brask::Gameplay::Timings::Pendulum::Timings::Timing>&) override {
        throw Platform::Engine::NotImplementedError();
    }
    Platform::Async::Task<> FallAsync(Brask::Gameplay::GroundSubLevel, std::int32_t) override {
        throw Platform::Engine::NotImplementedError();
    }
    float GetDistanceAtGap(float, bool) const override { throw Platform::Engine::NotImplementedError(); }
    void SlowMotion(std::int32_t) override { throw Platform::Engine::NotImplementedError(); }
    void FinishSlowMotion() override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<> PlayAsync() override { throw Platform::Engine::NotImplementedError(); }
    // RunAsync() does not call RunAsync(bool), so overriding one leaves the other throwing.
    Platform::Async::Task<> RunAsync(bool) override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<> RunAsync() override { throw Platform::Engine::NotImplementedError(); }
    bool HasWeapon() const override { throw Platform::Engine::NotImplementedError(); }
    // Returns void in spite of the suffix, so a caller has no task to await and a fake has to show
    // by other means that the call happened.
    void SaveGirlAsync() override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<> AwaitStandUpNearStartPointAsync() override {
        throw Platform::Engine::NotImplementedError();
    }
    std::shared_ptr<Platform::Engine::Transform> CameraLookAtAndFollowTransform() const override {
        throw Platform::Engine::NotImplementedError();
    }
};

}  // namespace Kavu::Testing
