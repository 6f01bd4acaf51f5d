/*
 * Carries out the game's commands on a virtual camera and records each on the camera channel.
 * Writes of priority and enabled flag also take a number from the counter in CameraBrains, which
 * the cameras share and CameraBrain compares when priorities are equal. The commands leave the
 * choice of live camera to the next late phase.
 */
#include "platform/cameras/VirtualCamera.h"

#include <string>

#include "platform/cameras/CameraBrains.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/NumberText.h"

namespace Kavu::Platform::Cameras {
namespace {

std::string TargetText(const std::shared_ptr<Engine::Transform>& target) {
    return target ? target->SceneObject().Path() : std::string();
}

std::string VectorText(const Engine::Vector3& v) {
    return Text::FormatFloat(v.x) + "," + Text::FormatFloat(v.y) + "," + Text::FormatFloat(v.z);
}

}  // namespace

void VirtualCamera::SetPriority(std::int32_t value) {
    Transform();  // a destroyed camera takes no more commands
    _priority = value;
    // If two cameras have priority 10 and write numbers 3 and 4, writing 10 to the first again
    // gives it 5 and puts it ahead.
    MarkWritten();
    Engine::HeadlessEngine::Current().Record("camera", SceneObject().Path(), "SetPriority",
                                             {{"priority", std::to_string(value)}});
}

void VirtualCamera::SetEnabled(bool value) {
    // Qualified to reach the hidden base setter; a plain call would recurse.
    Component::SetEnabled(value);
    MarkWritten();
    Engine::HeadlessEngine::Current().Record("camera", SceneObject().Path(), "SetEnabled",
                                             {{"enabled", value ? "True" : "False"}});
}

void VirtualCamera::SetFollow(const std::shared_ptr<Engine::Transform>& target) {
    // Held weakly, so following does not keep the target alive. An empty target clears the link.
    _follow = target;
    Engine::HeadlessEngine::Current().Record("camera", SceneObject().Path(), "SetFollow",
                                             {{"target", TargetText(target)}});
}

void VirtualCamera::SetLookAt(const std::shared_ptr<Engine::Transform>& target) {
    _lookAt = target;
    Engine::HeadlessEngine::Current().Record("camera", SceneObject().Path(), "SetLookAt",
                                             {{"target", TargetText(target)}});
}

void VirtualCamera::PlaceAt(const CameraState& pose) {
    Transform().SetPositionAndRotation(pose.position, pose.orientation);
    Engine::HeadlessEngine::Current().Record("camera", SceneObject().Path(), "PlaceAt",
                                             {{"position", VectorText(pose.position)}});
}

// Read from the transform at each call, so moves made directly on the transform show as well.
CameraState VirtualCamera::State() const {
    return {Transform().Position(), Transform().Rotation()};
}

void VirtualCamera::MarkWritten() {
    _lastWrite = Engine::HeadlessEngine::Current().Extension<CameraBrains>().NextWrite();
}

}  // namespace Kavu::Platform::Cameras
