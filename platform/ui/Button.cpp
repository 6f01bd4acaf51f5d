#include "platform/ui/Button.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRecord.h"

namespace Kavu::Platform::UI {

namespace {

std::shared_ptr<Engine::SceneObject> FindByPath(const std::shared_ptr<Engine::SceneObject>& object,
                                                const std::string& path) {
    if (object->IsDestroyed()) {
        return nullptr;
    }
    const auto own = object->Path();
    if (own == path) {
        return object;
    }
    if (path.size() <= own.size() || path.compare(0, own.size(), own) != 0 || path[own.size()] != '/') {
        return nullptr;
    }
    for (const auto& child : object->Children()) {
        if (auto found = FindByPath(child, path)) {
            return found;
        }
    }
    return nullptr;
}

std::shared_ptr<Engine::SceneObject> FindByPath(Engine::HeadlessEngine& engine, const std::string& path) {
    for (const auto& scene : engine.Scenes()) {
        for (const auto& root : scene->Roots()) {
            if (auto found = FindByPath(root, path)) {
                return found;
            }
        }
    }
    for (const auto& root : engine.KeptRoots()) {
        if (auto found = FindByPath(root, path)) {
            return found;
        }
    }
    return nullptr;
}

// Routes the engine's scripted clicks to buttons; installed by the first button that wakes.
class ClickRouting {
public:
    ClickRouting() {
        Engine::HeadlessEngine::Current().SetInputRoute("click", [](const std::string& path) { Route(path); });
    }

private:
    static void Route(const std::string& path) {
        auto& engine = Engine::HeadlessEngine::Current();
        const auto object = FindByPath(engine, path);
        const auto button = object && object->IsAlive() ? object->FindComponent<Button>() : nullptr;
        if (!button || !button->CanBeClicked()) {
            engine.Record("input", path, "Ignored", {{"kind", "click"}});
            return;
        }
        engine.Record("input", path, "Click");
        engine.Guard("OnClick", *button, [&] { button->Press(); });
    }
};

}  // namespace

void Button::SetInteractable(bool value) {
    RecordUi(*this, "SetInteractable", {{"value", BoolText(value)}});
    _interactable = value;
}

bool Button::CanBeClicked() const {
    if (!IsAlive() || !IsActiveAndEnabled() || !_interactable) {
        return false;
    }
    for (auto object = SceneObjectPtr(); object; object = object->Parent()) {
        for (const auto& group : object->FindComponents<UiGroup>()) {
            if (!group->Interactable() || !group->BlocksTouches()) {
                return false;
            }
        }
    }
    return true;
}

void Button::Press() {
    _onClick.Raise();
}

void Button::OnWake() {
    Engine::HeadlessEngine::Current().Extension<ClickRouting>();
}

}  // namespace Kavu::Platform::UI
