#pragma once

#include <memory>

#include "app/progresses/IGameProgress.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Progresses::Storages {

struct IProgressStorage {
    virtual ~IProgressStorage() = default;

    virtual Platform::Async::Task<> SaveAsync(std::shared_ptr<IGameProgress> progress) = 0;
    // The saved progress, or a fresh one when there is no file.
    virtual Platform::Async::Task<std::shared_ptr<IGameProgress>> LoadAsync() = 0;
    virtual Platform::Async::Task<> DeleteAsync() = 0;
};

}  // namespace Kavu::Brask::Application::Progresses::Storages
