/*
 * Holds a height, the floor under it and a flag for standing on it. The two setters change this
 * state, and readers use the getters, the landing event or a task.
 */
#pragma once

#include <cstdint>

#include "gameplay/positioning/vertical/IVerticalPositionProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Vertical {

// Grounded at height 0 on floor 0 when new. Moving the floor, or a set that leaves it, ungrounds the owner.
class VerticalPositionProvider : public virtual IVerticalPositionProvider, public virtual Platform::Engine::Managed {
public:
    // Pause between two checks of the height wait, which can therefore end a little after the
    // height qualifies.
    static constexpr std::int64_t PollMilliseconds = 10;

    using Interfaces = Platform::DI::List<IVerticalPositionProvider>;

    float VerticalPosition() const override { return _verticalPosition; }
    void SetVerticalPosition(float value) override;
    bool IsGrounded() const override { return _isGrounded; }
    float MinVerticalPosition() const override { return _minVerticalPosition; }
    Platform::Engine::EventView<> Grounded() override { return Platform::Engine::EventView(_grounded); }
    void SetMinVerticalPosition(float value) override;
    Platform::Async::Task<> AwaitVerticalPositionLessThanAsync(float targetPosition) override;
    Platform::Async::Task<> AwaitGroundedAsync() override;

private:
    float _verticalPosition = 0.0f;
    // Stored rather than derived from the heights, since moving the floor clears it whatever the
    // height is.
    bool _isGrounded = true;
    Platform::Engine::Event<> _grounded;
    // Applied at the next set, not when it moves: at height 0 with the floor raised to 3, setting
    // 0 stores 3 and lands.
    float _minVerticalPosition = 0.0f;
};

}  // namespace Kavu::Brask::Gameplay::Vertical
