#include "platform/ui/ClickRouting.h"

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace Kavu::Platform::UI {
namespace {

// A cheap test before the path is built: the path must end with the object's own name.
bool EndsWithName(const std::string& path, const std::string& name) {
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

}  // namespace

ClickRouting::ClickRouting() {
    auto& engine = Engine::HeadlessEngine::Current();
    _buttons = &engine.ComponentIndex().Of<Button>();
    engine.SetInputRoute("click", [this](const std::string& path) { Route(path); });
}

void ClickRouting::Route(const std::string& path) {
    auto& engine = Engine::HeadlessEngine::Current();
    const auto button = _buttons->FindFirst<Button>([&path](const Button& candidate) {
        if (candidate.IsDestroyed()) {
            return false;
        }
        const auto& object = candidate.SceneObject();
        return EndsWithName(path, object.Name()) && object.Path() == path;
    });
    if (!button || !button->CanBeClicked()) {
        engine.Record("input", path, "Ignored", {{"kind", "click"}});
        return;
    }
    engine.Record("input", path, "Click");
    engine.Guard("OnClick", *button, [&] { button->Press(); });
}

}  // namespace Kavu::Platform::UI
