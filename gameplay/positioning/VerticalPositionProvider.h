#pragma once

#include <cstdint>
#include <vector>

#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

// Grounded at height 0 on floor 0 when new. Moving the floor, or a set that leaves it, ungrounds the owner.
class VerticalPositionProvider : public virtual IVerticalPositionProvider,
                                 public virtual Platform::DI::IDisposable,
                                 public virtual Platform::Engine::Managed {
public:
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

    // A landing still awaited when the scope ends can no longer come: its waits end cancelled, so that a jump or
    // fall suspended on it lets go of the scope instead of keeping it alive for ever.
    void Dispose() override;

private:
    struct GroundedWait {
        std::uint64_t key;
        Platform::Engine::SubscriptionId subscription;
        Platform::Async::CompletionSource<> landed;
    };

    void OnGroundedWait(std::uint64_t key);

    float _verticalPosition = 0.0f;
    bool _isGrounded = true;
    Platform::Engine::Event<> _grounded;
    float _minVerticalPosition = 0.0f;
    std::vector<GroundedWait> _groundedWaits;
    std::uint64_t _lastGroundedWaitKey = 0;
};

}  // namespace Kavu::Brask::Gameplay
