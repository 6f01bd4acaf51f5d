/*
 * Switches UI rectangles between full and flattened scale, either through a tween whose task can
 * be awaited or at once.
 */
#include "animation/utils/UIComponentExtensions.h"

#include "platform/tween/Tweens.h"

namespace Kavu::Brask::Core::Animations::Utils {

namespace {

constexpr Platform::Engine::Vector3 Expanded{1.0f, 1.0f, 1.0f};
// Only y differs from the expanded scale, so the width stays unchanged while the height closes.
constexpr Platform::Engine::Vector3 Collapsed{1.0f, 0.0f, 1.0f};

}  // namespace

// Sets no starting scale; call ScaleHide first when the element must grow from flat.
Platform::Async::Task<> UIComponentExtensions::ScaleIn(Platform::Engine::Transform& rect) {
    return Platform::Tween::ScaleTo(rect, Expanded, ScaleTime)->ToTask();
}

Platform::Async::Task<> UIComponentExtensions::ScaleOut(Platform::Engine::Transform& rect) {
    return Platform::Tween::ScaleTo(rect, Collapsed, ScaleTime)->ToTask();
}

void UIComponentExtensions::ScaleShow(Platform::Engine::Transform& rect) {
    rect.SetLocalScale(Expanded);
}

void UIComponentExtensions::ScaleHide(Platform::Engine::Transform& rect) {
    rect.SetLocalScale(Collapsed);
}

}  // namespace Kavu::Brask::Core::Animations::Utils
