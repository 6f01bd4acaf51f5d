/*
 * Keeps the height last set for a jump so that later readers can fetch it; it is 0 until the first
 * set, and values are stored unchecked.
 */
#pragma once

#include "gameplay/positioning/IJumpHeightProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

class JumpHeightProvider : public virtual IJumpHeightProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IJumpHeightProvider>;

    float JumpHeight() const override { return _jumpHeight; }
    void SetJumpHeight(float value) override { _jumpHeight = value; }

private:
    float _jumpHeight = 0.0f;
};

}  // namespace Kavu::Brask::Gameplay
