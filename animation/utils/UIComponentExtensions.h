#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace Kavu::Brask::Core::Animations::Utils {

// Collapses and expands UI elements vertically: a collapsed element is flattened to (1, 0, 1), not hidden.
class UIComponentExtensions {
public:
    static constexpr float ScaleTime = 0.25f;

    // The component's rectangle: its object's transform, whose local scale the rectangle operations act on.
    static Platform::Engine::Transform& Rect(const Platform::Engine::Component& component) {
        return component.Transform();
    }

    // Tween to (1, 1, 1) over 0.25 s; completes with the tween.
    static Platform::Async::Task<> ScaleIn(Platform::Engine::Transform& rect);
    // Tween to (1, 0, 1) over 0.25 s; completes with the tween.
    static Platform::Async::Task<> ScaleOut(Platform::Engine::Transform& rect);
    static void ScaleShow(Platform::Engine::Transform& rect);
    static void ScaleHide(Platform::Engine::Transform& rect);
};

}  // namespace Kavu::Brask::Core::Animations::Utils
