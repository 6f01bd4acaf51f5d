#pragma once

#include <cstdint>
#include <exception>

#include "enemies/deactivation/activators/positioning/IPositioner.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Deactivation::Activators::Positioning::NoRootMotion {

// The positioner of the characters without root motion: none of them is ever placed this way, so every call fails
// its task with the not-implemented error and nothing is moved or shown.
class NoRootMotionPositioner : public virtual IPositioner, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IPositioner>;

    Platform::Async::Task<> PositionAsync(float, std::int32_t, Gameplay::Rotation) override {
        return Platform::Async::FromException<void>(std::make_exception_ptr(Platform::Engine::NotImplementedError()));
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Deactivation::Activators::Positioning::NoRootMotion
