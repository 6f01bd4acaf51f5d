/*
 * Keeps a renderer's switch and float properties in memory and records each write after storing
 * it, even when the new value equals the old.
 */
#include "platform/engine/Renderer.h"

#include <algorithm>

#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/NumberText.h"

namespace Kavu::Platform::Engine {

void Renderer::SetEnabled(bool enabled) {
    _enabled = enabled;
    HeadlessEngine::Current().Record("object", SceneObject().Path(), enabled ? "RendererOn" : "RendererOff");
}

float Renderer::GetFloat(std::string_view property) const {
    // A linear search that compares the stored name with the view directly, so a read allocates
    // nothing.
    auto found =
        std::find_if(_floats.begin(), _floats.end(), [&](const auto& entry) { return entry.first == property; });
    return found == _floats.end() ? 0.0f : found->second;
}

void Renderer::SetFloat(std::string_view property, float value) {
    auto found =
        std::find_if(_floats.begin(), _floats.end(), [&](const auto& entry) { return entry.first == property; });
    // A new name is appended and a known one overwritten in place, so each name occurs once.
    if (found == _floats.end()) {
        _floats.emplace_back(std::string(property), value);
    } else {
        found->second = value;
    }
    HeadlessEngine::Current().Record("object", SceneObject().Path(), "SetFloat",
                                     {{"property", std::string(property)}, {"value", Text::FormatFloat(value)}});
}

}  // namespace Kavu::Platform::Engine
