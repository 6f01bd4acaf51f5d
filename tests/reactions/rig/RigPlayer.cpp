/*
 * Computes the player's distance from the engine clock and answers bars, mode switches, jumps,
 * falls and height waits with scripted or fixed delays. Distance is worked out on demand from an
 * origin and a start time, so a change of distance or speed first sets a new origin through
 * SetDistance(). Calls a reaction can await write their line first and then return a task, so the
 * log shows the start ahead of the end.
 */
#include "tests/reactions/rig/RigPlayer.h"

#include "platform/engine/HeadlessEngine.h"
#include "platform/text/Enum.h"

namespace Kavu::Testing::Reactions {

namespace Async = Platform::Async;
using Platform::Text::EnumName;

namespace {

std::int64_t NowUs() {
    return Platform::Engine::HeadlessEngine::Current().NowUs();
}

}  // namespace

MovingPerson::MovingPerson(float speed) : _speed(speed), _originUs(NowUs()) {}

// At speed 5, 2,000,000 microseconds after the origin time, the result is _origin + 10. The
// product is taken in double because float cannot hold every whole number above 16,777,216, which
// is under 17 seconds in microseconds.
float MovingPerson::Distance() const {
    return _origin + static_cast<float>(static_cast<double>(_speed) * static_cast<double>(NowUs() - _originUs) / 1e6);
}

// Origin and time move together; a new origin with the old time would add the stretch already run
// once more.
void MovingPerson::SetDistance(float distance) {
    _origin = distance;
    _originUs = NowUs();
}

void MovingPerson::SetClosestPoint(Platform::Engine::Vector3 position) {
    SetDistance(position.x);
}

void MovingPerson::IncreaseDistance(float distanceDelta) {
    SetDistance(Distance() + distanceDelta);
}

void MovingPerson::SetVelocity(float value) {
    // Fixes the distance run so far before the speed changes. After 2 seconds at 5 it is 10;
    // switching to 8 without this step would turn it into 16.
    SetDistance(Distance());
    _speed = value;
    // Raised last, so a subscriber reads the new speed.
    _velocityChanged.Raise();
}

void MovingPerson::SetBackwardDirection(bool) {
    throw Platform::Engine::NotImplementedError("The rig's person only runs forward");
}

Async::Task<Timing> ScriptedInput::AwaitUserInputAsync(
    Gameplay::Timings::Pendulum::PendulumKind pendulumKind,
    std::shared_ptr<Gameplay::Tutorials::Presenters::ITutorialPresenter> tutorialPresenter) {
    Write("Input", "HiddenBar",
          {{"pendulum", EnumName(pendulumKind)}, {"tutorialPresenter", Text(tutorialPresenter != nullptr)}});
    return Answer();
}

Async::Task<Timing> ScriptedInput::AwaitUserInputAsync(
    Gameplay::Timings::Pendulum::PendulumKind pendulumKind,
    std::vector<std::shared_ptr<Gameplay::Tutorials::Presenters::ISlowMotionPresenter>> slowMotionPresenters) {
    Write("Input", "ShownBar",
          {{"pendulum", EnumName(pendulumKind)}, {"presenters", std::to_string(slowMotionPresenters.size())}});
    return Answer();
}

Async::Task<Timing> ScriptedInput::Answer() {
    if (taps.empty()) {
        throw Platform::Engine::InvalidOperationError("The rig has no tap scripted for this bar");
    }
    // A copy, since pop_front() destroys the element and the tap is still needed below.
    const auto tap = taps.front();
    taps.pop_front();
    return AnswerAfter(_clock->After(tap.afterMs, "Input", "Tapped", {{"timing", EnumName(tap.timing)}}), tap.timing);
}

// A static coroutine with parameters taken by value: its frame holds the task and the judgement
// and needs neither the ScriptedInput nor the removed tap. The judgement comes out once the wait
// has ended.
Async::Task<Timing> ScriptedInput::AnswerAfter(Async::Task<> tapped, Timing timing) {
    co_await tapped;
    co_return timing;
}

Async::Task<> RigCameras::Switched(const char* operation) {
    Write("Camera", operation);
    return Async::CompletedTask();
}

Async::Task<> RigModes::RunAsync(bool lookBack) {
    return Done("RunAsync", {{"lookBack", Text(lookBack)}});
}

Async::Task<> RigModes::Done(const std::string& operation, Platform::Engine::LogFields fields) {
    Write("Mode", operation, std::move(fields));
    return _clock->After(ms, "Mode", operation + "Done");
}

Async::Task<> RigJumps::JumpAsync(float jumpDistance, float jumpVelocity) {
    return Jump({{"distance", Text(jumpDistance)}, {"velocity", Text(jumpVelocity)}});
}

Async::Task<> RigJumps::JumpAsync(float jumpDistance, float jumpVelocity, std::int32_t groundLevelChange) {
    return Jump({{"distance", Text(jumpDistance)},
                 {"velocity", Text(jumpVelocity)},
                 {"levelChange", std::to_string(groundLevelChange)}});
}

Async::Task<> RigJumps::JumpToVerticalPositionAsync(float jumpDistance, float jumpVelocity,
                                                    Gameplay::GroundSubLevel groundSubLevel, float verticalPosition) {
    return Jump({{"distance", Text(jumpDistance)},
                 {"velocity", Text(jumpVelocity)},
                 {"subLevel", EnumName(groundSubLevel)},
                 {"verticalPosition", Text(verticalPosition)}},
                "JumpToVerticalPositionAsync");
}

Async::Task<> RigJumps::JumpAsync(float jumpDistance, float jumpVelocity, Gameplay::GroundSubLevel groundSubLevel) {
    return Jump(
        {{"distance", Text(jumpDistance)}, {"velocity", Text(jumpVelocity)}, {"subLevel", EnumName(groundSubLevel)}});
}

Async::Task<> RigJumps::FallAsync(Gameplay::GroundSubLevel groundSubLevel, std::int32_t groundLevelChange) {
    Write("Fall", "FallAsync",
          {{"subLevel", EnumName(groundSubLevel)}, {"levelChange", std::to_string(groundLevelChange)}});
    return _clock->After(fallMs, "Fall", "Landed");
}

Async::Task<> RigJumps::Jump(Platform::Engine::LogFields fields, const char* operation) {
    Write("Jump", operation, std::move(fields));
    return _clock->After(jumpMs, "Jump", "Landed");
}

void RigBody::Die() {
    Write("Death", "Die");
    // Each call is written, but the event marks the change from alive to dead. The flag is cleared
    // before the raise, so a subscriber that calls Die() again does not raise it twice.
    if (alive) {
        alive = false;
        _died.Raise();
    }
}

Async::Task<> RigBody::AwaitVerticalPositionLessThanAsync(float targetPosition) {
    Write("Vertical", "AwaitVerticalPositionLessThanAsync", {{"position", Text(targetPosition)}});
    return _clock->After(groundedMs, "Vertical", "Below");
}

Async::Task<> RigBody::AwaitGroundedAsync() {
    Write("Vertical", "AwaitGroundedAsync");
    return _clock->After(groundedMs, "Vertical", "Grounded");
}

void RigBody::Show(Brask::Gameplay::Items::Persons::Hits::HitPlace hitPlace, bool bloody) {
    Write("HitEffect", "Show", {{"hitPlace", EnumName(hitPlace)}, {"bloody", Text(bloody)}});
}

}  // namespace Kavu::Testing::Reactions
