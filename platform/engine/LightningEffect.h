#pragma once

#include "platform/engine/Component.h"

namespace Kavu::Platform::Engine {

// A lightning effect. Nothing flashes and nothing sounds: each requested strike is recorded on the `object` channel,
// with whether it was an intense one (flash and thunder together).
class LightningEffect : public Component {
public:
    void Strike(bool intense);
};

}  // namespace Kavu::Platform::Engine
