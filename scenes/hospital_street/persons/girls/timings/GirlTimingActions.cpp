/*
 * Answers each timed action for the girl with an error, as she has no rival animations to offer.
 */
#include "scenes/hospital_street/persons/girls/timings/GirlTimingActions.h"

#include "platform/engine/Errors.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Timings {

namespace GirlScenarios = Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios;

// None of the three is a coroutine, which is why the error reaches the caller directly; a co_await
// or co_return in the body would move it into the task.
Platform::Async::Task<std::shared_ptr<GirlScenarios::RivalAnimations>> GirlTimingActions::FailAsync() {
    throw Platform::Engine::NotImplementedError();
}

Platform::Async::Task<std::shared_ptr<GirlScenarios::RivalAnimations>> GirlTimingActions::AttackAsync() {
    throw Platform::Engine::NotImplementedError();
}

Platform::Async::Task<std::shared_ptr<GirlScenarios::DodgeRivalAnimations>> GirlTimingActions::DodgeAsync() {
    throw Platform::Engine::NotImplementedError();
}

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Timings
