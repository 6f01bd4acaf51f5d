#pragma once

#include "core/utils/ICanBeEnabled.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Surface {

// An electrified surface, switched on and off, with a one-shot discharge on top.
struct IElectricSurfaceEffectController : public virtual Core::Utils::ICanBeEnabled {
    using Bases = Platform::DI::List<Core::Utils::ICanBeEnabled>;

    virtual void ShowEffect() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Traps::Electric::Effects::Controllers::Surface
