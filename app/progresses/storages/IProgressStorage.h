#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/progresses/IGameProgress.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Progresses::Storages {

struct IProgressStorage {
    virtual ~IProgressStorage() = default;

    virtual Platform::Async::Task<> SaveAsync(std::shared_ptr<IGameProgress> progress) = 0;
    // The saved progress, or a fresh one when there is no file.
    virtual Platform::Async::Task<std::shared_ptr<IGameProgress>> LoadAsync() = 0;
    virtual Platform::Async::Task<> DeleteAsync() = 0;
    // Sets the file and its backup aside, as unreadable files are, after any save still running, so that the next
    // load gives a fresh progress; the texts are the names they were given. For a progress the game could read but
    // not use.
    virtual Platform::Async::Task<std::vector<std::string>> SetAsideAsync() = 0;
};

}  // namespace Kavu::Brask::Application::Progresses::Storages
