#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace Kavu::Brask::Core::Animations::Utils {

// Shows, hides and fades the UI group of a component's object. A component that no longer exists (empty, or
// marked for destruction) is left alone; an object without a UI group throws KavuException (datum "source").
class UiGroupExtensions {
public:
    static void Show(const Platform::Engine::Component* source);
    static void Hide(const Platform::Engine::Component* source);
    // The fade, or an empty pointer when the component no longer exists.
    static std::shared_ptr<Platform::Tween::Tween> FadeIn(const Platform::Engine::Component* source, float fadeTime);
    static std::shared_ptr<Platform::Tween::Tween> FadeOut(const Platform::Engine::Component* source, float fadeTime);
};

}  // namespace Kavu::Brask::Core::Animations::Utils
