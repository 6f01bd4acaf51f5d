/*
 * Turns scripted clicks and drags, which name their target by path, into calls on buttons and
 * sliders. The constructor registers one handler for each kind with the engine. A handler looks up
 * its target in the engine's list for that component type, records the touch or that it was
 * ignored, and then makes the call inside the engine's guard. The record is written first, so it
 * comes before whatever the listeners record.
 */
#include "platform/ui/ClickRouting.h"

#include <memory>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiGroup.h"

namespace Kavu::Platform::UI {
namespace {

// A cheap test before the path is built: the path must end with the object's own name.
bool EndsWithName(const std::string& path, const std::string& name) {
    // The name must fill the whole last segment: for "Play", the path "Menu/Play" passes and
    // "Menu/AutoPlay" does not, as no slash stands before the name.
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

template <class T>
std::shared_ptr<T> FindAt(Engine::ComponentList& list, const std::string& path) {
    return list.FindFirst<T>([&path](const T& candidate) {
        // Passing over a destroyed component lets a live one later in the list match the same
        // path.
        if (candidate.IsDestroyed()) {
            return false;
        }
        const auto& object = candidate.SceneObject();
        return EndsWithName(path, object.Name()) && object.Path() == path;
    });
}

}  // namespace

// Both handlers capture this, so the object must outlive their use by the engine and must not be
// copied or moved in its place.
ClickRouting::ClickRouting() {
    auto& engine = Engine::HeadlessEngine::Current();
    _buttons = &engine.ComponentIndex().Of<Button>();
    _sliders = &engine.ComponentIndex().Of<Slider>();
    engine.SetInputRoute("click", [this](const std::string& path) { Route(path); });
    engine.SetInputValueRoute("slider", [this](const std::string& path, float value) { RouteDrag(path, value); });
}

void ClickRouting::Route(const std::string& path) {
    auto& engine = Engine::HeadlessEngine::Current();
    const auto button = FindAt<Button>(*_buttons, path);
    // Only the first match counts: if it cannot be clicked, no later button with the same path is
    // tried.
    if (!button || !button->CanBeClicked()) {
        engine.Record("input", path, "Ignored", {{"kind", "click"}});
        return;
    }
    engine.Record("input", path, "Click");
    engine.Guard("OnClick", *button, [&] { button->Press(); });
}

void ClickRouting::RouteDrag(const std::string& path, float value) {
    auto& engine = Engine::HeadlessEngine::Current();
    const auto slider = FindAt<Slider>(*_sliders, path);
    if (!slider || !TouchesReach(*slider)) {
        engine.Record("input", path, "Ignored", {{"kind", "slider"}});
        return;
    }
    engine.Record("input", path, "Drag", {{"value", Text::FormatFloat(value)}});
    engine.Guard("OnValueChanged", *slider, [&] { slider->SetValue(value); });
}

}  // namespace Kavu::Platform::UI
