/*
 * Switches a virtual camera on or off by changing its priority between 2 and 1.
 */
#include "app/VirtualCameraExtensions.h"

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Application {

void VirtualCameraExtensions::Enable(const std::shared_ptr<Platform::Cameras::VirtualCamera>& camera, bool enable) {
    if (!camera) {
        if (enable) {
            throw Core::Utils::Logs::KavuException("Camera is null");
        }
        return;
    }
    camera->SetPriority(enable ? EnabledPriority : DisabledPriority);
}

}  // namespace Kavu::Brask::Application
