#pragma once

#include <memory>
#include <utility>

#include "platform/async/Task.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios {

// The two rivals' parts of one exchange, each a task that completes when that part has played out; a part with
// nothing to wait on is a completed task. Immutable and shared by reference.
class RivalAnimations {
public:
    RivalAnimations(Platform::Async::Task<> playerAnimation, Platform::Async::Task<> enemyAnimation)
        : _playerAnimation(std::move(playerAnimation)), _enemyAnimation(std::move(enemyAnimation)) {}
    virtual ~RivalAnimations() = default;

    const Platform::Async::Task<>& PlayerAnimation() const { return _playerAnimation; }
    const Platform::Async::Task<>& EnemyAnimation() const { return _enemyAnimation; }

    // A new instance on every call, both parts complete.
    static std::shared_ptr<RivalAnimations> Empty() {
        return std::make_shared<RivalAnimations>(Platform::Async::CompletedTask(), Platform::Async::CompletedTask());
    }

private:
    Platform::Async::Task<> _playerAnimation;
    Platform::Async::Task<> _enemyAnimation;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios
