/*
 * Records what a reaction does to a trap, shock or chaser as written lines, and throws on calls
 * the rig has no answer for. Camera and score calls finish at once, while the shock and the
 * chasers return a task from the rig clock, so the caller waits in rig time. Destroying an item or
 * a chaser raises its event and leaves the object itself in place.
 */
#include "tests/reactions/rig/RigItems.h"

#include "platform/engine/Errors.h"
#include "platform/text/Enum.h"

namespace Kavu::Testing::Reactions {

namespace Async = Platform::Async;
using Platform::Engine::NotImplementedError;

// Throws at the call itself, not through the returned task, because the body is not a coroutine.
Async::Task<> RigItem::ReUseAsync(PathItems::Factories::Interactables::InteractableItemParameters) {
    throw NotImplementedError();
}

bool RigItem::IsItBehindMe(const Brask::Gameplay::IHasDistance&) const {
    throw NotImplementedError();
}

Async::Task<> RigItem::SetPositionAsync(float, std::int32_t) {
    throw NotImplementedError();
}

void RigItem::SetPosition(float, std::int32_t) {
    throw NotImplementedError();
}

void RigItem::SetPosition(float) {
    throw NotImplementedError();
}

void RigItem::Destroy() {
    _destroyed.Raise();
}

Async::Task<> RigChasm::SetCameraAsync(Brask::Gameplay::Cameras::CameraKind cameraKind) {
    Write("Trap", "SetCameraAsync", {{"camera", Platform::Text::EnumName(cameraKind)}});
    return Async::CompletedTask();
}

void RigDownhill::ShowScoreAward() {
    Write("Trap", "ShowScoreAward");
}

Async::Task<> RigShock::ShowAsync() {
    Write("Shock", "ShowAsync");
    return _clock->After(shockMs, "Shock", "Shown");
}

Async::Task<> RigFence::SetCameraAsync(Brask::Gameplay::Cameras::CameraKind cameraKind) {
    Write("Trap", "SetCameraAsync", {{"camera", Platform::Text::EnumName(cameraKind)}});
    return Async::CompletedTask();
}

void RigItemProvider::AddRange(const std::vector<std::shared_ptr<PathItems::IItem<>>>&) {
    throw NotImplementedError();
}

std::vector<std::shared_ptr<PathItems::Custom::IDetectableItem>> RigItemProvider::GetClosestItems(
    const std::shared_ptr<Brask::Gameplay::Items::Persons::PathItems::IPerson>&) {
    throw NotImplementedError();
}

void RigItemProvider::ReorderItems() {
    throw NotImplementedError();
}

std::int32_t RigItemProvider::GetGroundLevelChange(const std::shared_ptr<PathItems::IItem<>>&) const {
    return groundLevelChange;
}

void RigChaserBase::Destroy() {
    // Written before the event, so lines that subscribers write while it is raised come after this
    // one.
    Write(_subject, "Destroy");
    _destroyed.Raise();
}

// FightAsync on the scorpion chaser gives "ScorpionBossChaser FightAsync" now and
// "ScorpionBossChaser FightAsyncDone" after ms.
Async::Task<> RigChaserBase::Act(const std::string& operation) {
    Write(_subject, operation);
    return _clock->After(ms, _subject, operation + "Done");
}

}  // namespace Kavu::Testing::Reactions
