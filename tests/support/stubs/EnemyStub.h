/*
 * Gives test enemies a base on which an unplanned call fails loudly instead of returning a default
 * that could hide a mistake. The person part is inherited from PersonStub, and the members defined
 * here are the ones declared for enemies.
 */
#pragma once

#include <memory>

#include "enemies/IEnemy.h"
#include "tests/support/stubs/PersonStub.h"

namespace Kavu::Testing {

// The enemy facade with every member throwing the not-implemented error; a fake overrides what it uses.
class EnemyStub : public virtual Brask::Gameplay::Items::Persons::Enemies::IEnemy, public PersonStub {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::Items::Persons::Enemies::IEnemy>;

    // This is a plain function, not a coroutine, so the error leaves the call itself before any
    // task exists; a caller that merely stores the task gets it too.
    Platform::Async::Task<> FightingFailAsync() override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<> FightingAttackAsync() override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<std::shared_ptr<
        Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::DodgeRivalAnimations>>
    FightingDodgeAsync() override {
        throw Platform::Engine::NotImplementedError();
    }
    void RunnerFailAsync() override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<> RunnerAttackAsync() override { throw Platform::Engine::NotImplementedError(); }
    Platform::Async::Task<> RunnerDodgeAsync() override { throw Platform::Engine::NotImplementedError(); }
    void ShowScoreAward() override { throw Platform::Engine::NotImplementedError(); }
    // Throwing instead of returning a null pointer stops the test at the unplanned call, not later
    // where the pointer would be used.
    std::shared_ptr<Platform::Engine::Transform> CameraLookAtAndFollowTransform() const override {
        throw Platform::Engine::NotImplementedError();
    }
};

}  // namespace Kavu::Testing
