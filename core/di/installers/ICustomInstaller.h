#pragma once

#include "core/di/installers/IKavuInstaller.h"

namespace Kavu::Brask::Core::DI::Installers {

// A custom registration step that calls an installer's primitives directly (those no phase view offers).
struct ICustomInstaller {
    virtual ~ICustomInstaller() = default;

    virtual void Register(IKavuInstaller& installer) = 0;
};

}  // namespace Kavu::Brask::Core::DI::Installers
