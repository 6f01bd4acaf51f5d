#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/EventLog.h"

namespace Kavu::Platform::UI {

// Appends a ui-channel record about `component`'s object.
void RecordUi(const Engine::Component& component, std::string verb, Engine::LogFields fields);

inline std::string BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace Kavu::Platform::UI
