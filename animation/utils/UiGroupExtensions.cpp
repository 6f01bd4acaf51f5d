/*
 * Sets or tweens the alpha of the UI group on a component's own object. Each operation first
 * checks that the component still exists, and only then looks up the group, so a late call on a
 * destroyed element does nothing instead of throwing.
 */
#include "animation/utils/UiGroupExtensions.h"

#include "core/utils/logs/KavuException.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiGroup.h"

namespace Kavu::Brask::Core::Animations::Utils {

namespace {

// The null test must come first, as IsAlive is called through the pointer.
bool Gone(const Platform::Engine::Component* source) {
    return source == nullptr || !source->IsAlive();
}

// Call this only after Gone has returned false; the group is looked up anew each time and nothing
// is cached.
Platform::UI::UiGroup& GroupOf(const Platform::Engine::Component& source) {
    const auto group = source.SceneObject().FindComponent<Platform::UI::UiGroup>();
    if (!group) {
        throw Core::Utils::Logs::KavuException("UiGroup component not found").SetData("source", source);
    }
    return *group;
}

}  // namespace

void UiGroupExtensions::Show(const Platform::Engine::Component* source) {
    if (!Gone(source)) {
        GroupOf(*source).SetAlpha(1.0f);
    }
}

void UiGroupExtensions::Hide(const Platform::Engine::Component* source) {
    if (!Gone(source)) {
        GroupOf(*source).SetAlpha(0.0f);
    }
}

// Check the result before chaining on it, because it is empty for a component that is gone.
std::shared_ptr<Platform::Tween::Tween> UiGroupExtensions::FadeIn(const Platform::Engine::Component* source,
                                                                  float fadeTime) {
    if (Gone(source)) {
        return nullptr;
    }
    return Platform::Tween::FadeTo(GroupOf(*source), 1.0f, fadeTime);
}

std::shared_ptr<Platform::Tween::Tween> UiGroupExtensions::FadeOut(const Platform::Engine::Component* source,
                                                                   float fadeTime) {
    if (Gone(source)) {
        return nullptr;
    }
    return Platform::Tween::FadeTo(GroupOf(*source), 0.0f, fadeTime);
}

}  // namespace Kavu::Brask::Core::Animations::Utils
