/*
 * Completes the scorpion and weapon fakes. Members that the tested encounter is not expected to
 * use throw NotImplementedError, so an unexpected call shows up at once instead of passing
 * silently.
 */
#include "tests/reactions/rig/RigBosses.h"

#include "platform/engine/Errors.h"

namespace Kavu::Testing::Reactions {

namespace Async = Platform::Async;
using Platform::Engine::NotImplementedError;

namespace {

// Turns a plain delay into a task with a null award. The task is taken by value so that the
// coroutine keeps its own copy while suspended.
Async::Task<std::shared_ptr<Brask::Application::Scores::IAward>> NoAwardAfter(Async::Task<> handled) {
    co_await handled;
    co_return nullptr;
}

}  // namespace

void RigScorpion::ShowElectricSurface(bool) {
    throw NotImplementedError();
}
// Not a coroutine, so the error leaves at the call itself, not through a returned task.
Async::Task<> RigScorpion::TurnOffElectricAsync() {
    throw NotImplementedError();
}

Async::Task<std::shared_ptr<Brask::Application::Scores::IAward>> RigScorpion::AwaitNextItemPassedAsync() {
    return NoAwardAfter(Act("AwaitNextItemPassedAsync"));
}

Async::Task<> RigScorpion::ChaseBehindAsync() {
    throw NotImplementedError();
}
Async::Task<> RigScorpion::FightAsync() {
    throw NotImplementedError();
}
Async::Task<> RigScorpion::InteractWithHydrantAsync() {
    throw NotImplementedError();
}
void RigWeapon::ShowRoadSign(bool) {
    throw NotImplementedError();
}
void RigWeapon::ShowSaw(bool) {
    throw NotImplementedError();
}
void RigWeapon::RemoveWeapon() {
    throw NotImplementedError();
}

}  // namespace Kavu::Testing::Reactions
