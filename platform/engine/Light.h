#pragma once

#include "platform/engine/Component.h"

namespace Kavu::Platform::Engine {

// A light. Nothing is lit: the enabled flag is kept and every write is recorded on the `object` channel.
class Light : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

private:
    bool _enabled = true;
};

}  // namespace Kavu::Platform::Engine
