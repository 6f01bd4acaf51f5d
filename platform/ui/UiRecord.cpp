/*
 * Writes a record to the current engine's ui channel under the path the component's object has at
 * the time of the call.
 */
#include "platform/ui/UiRecord.h"

#include <utility>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Platform::UI {

void RecordUi(const Engine::Component& component, std::string verb, Engine::LogFields fields) {
    Engine::HeadlessEngine::Current().Record("ui", component.SceneObject().Path(), std::move(verb), std::move(fields));
}

}  // namespace Kavu::Platform::UI
