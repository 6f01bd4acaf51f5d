#pragma once

#include <memory>

#include "app/progresses/IGameProgress.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Application::Progresses::Providers {

struct IProgressProvider {
    virtual ~IProgressProvider() = default;

    // A new record on every call.
    virtual std::shared_ptr<IGameProgress> GetProgress() = 0;
};

// The record assembled from the live services.
struct IProgressProviderImpl : public virtual IProgressProvider {
    using Bases = Platform::DI::List<IProgressProvider>;
};

}  // namespace Kavu::Brask::Application::Progresses::Providers
