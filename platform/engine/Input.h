#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/HeadlessEngine.h"

namespace Kavu::Platform::Engine {

// Scripted input, delivered in the input phase of the first frame whose time has reached the given moment (the
// next frame's when no moment is given). Clicks and collider presses go to the layers that route them; one that
// no layer routes is logged as ignored.
class Input {
public:
    static void Click(const std::string& path) { ClickAt(Now(), path); }
    static void ClickAt(std::int64_t atUs, const std::string& path) {
        HeadlessEngine::Current().ScheduleInput(atUs, "click", path);
    }
    // A drag of the slider at `path` to `value`, in the slider's own units.
    static void DragSlider(const std::string& path, float value) { DragSliderAt(Now(), path, value); }
    static void DragSliderAt(std::int64_t atUs, const std::string& path, float value) {
        HeadlessEngine::Current().ScheduleInputValue(atUs, "slider", path, value);
    }
    static void PressCollider(const std::string& path) { PressColliderAt(Now(), path); }
    static void PressColliderAt(std::int64_t atUs, const std::string& path) {
        HeadlessEngine::Current().ScheduleInput(atUs, "collider", path);
    }
    // OnApplicationPause(paused) reaches every started component.
    static void NotifyPause(bool paused) { NotifyPauseAt(Now(), paused); }
    static void NotifyPauseAt(std::int64_t atUs, bool paused) { HeadlessEngine::Current().SchedulePause(atUs, paused); }

private:
    static std::int64_t Now() { return HeadlessEngine::Current().NowUs(); }
};

}  // namespace Kavu::Platform::Engine
