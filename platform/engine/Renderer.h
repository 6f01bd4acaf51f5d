#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace Kavu::Platform::Engine {

// What draws an object. Nothing is drawn here: the enabled flag and the material's float properties (a dissolve
// cut-out, say) are kept and every write is recorded on the `object` channel, so a test reads what a player would
// have seen.
class Renderer : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // A property never written reads 0, as an unset shader float does.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);

private:
    bool _enabled = true;
    // A material has a handful of properties: a flat list beats a map and allocates only at a property's first write.
    std::vector<std::pair<std::string, float>> _floats;
};

}  // namespace Kavu::Platform::Engine
