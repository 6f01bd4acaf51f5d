#pragma once

#include "gameplay/positioning/IDepthProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

class DepthProvider : public virtual IDepthProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IDepthProvider>;

    float Depth() const override { return _depth; }
    void Initialize(float depth, bool backwardDirection) override {
        _depth = depth;
        _backwardDirection = backwardDirection;
    }
    // The flag is the one Initialize stored, not the live direction of movement.
    void UpdateDepth(float delta) override { _depth = _backwardDirection ? _depth - delta : _depth + delta; }

private:
    bool _backwardDirection = false;
    float _depth = 0.0f;
};

}  // namespace Kavu::Brask::Gameplay
