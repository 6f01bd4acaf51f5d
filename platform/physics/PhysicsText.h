#pragma once

#include <fmt/format.h>

#include <string>

#include "platform/engine/Vector3.h"
#include "platform/text/NumberText.h"

namespace Kavu::Platform::Physics {

// "(x, y, z)" in the float text of the event log.
inline std::string VectorText(Engine::Vector3 v) {
    // fmt rather than +: g++ 12 at -O3 reports a false overlap in chained string concatenation.
    return fmt::format("({}, {}, {})", Text::FormatFloat(v.x), Text::FormatFloat(v.y), Text::FormatFloat(v.z));
}

}  // namespace Kavu::Platform::Physics
