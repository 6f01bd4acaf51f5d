#pragma once

#include "app/progresses/providers/IProgressProvider.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Application::Progresses::Providers {

// The fresh record of a first start or a start after a reset.
struct IEmptyProgressProvider : public virtual IProgressProvider {
    using Bases = Platform::DI::List<IProgressProvider>;
};

}  // namespace Kavu::Brask::Application::Progresses::Providers
