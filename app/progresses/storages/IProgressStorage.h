#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/progresses/IGameProgress.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::Application::Progresses::Storages {

// Where a loaded progress came from, in the order the load tries them.
enum class ProgressSource { MainFile, Backup, Fresh };

// How error lines name a source: "the progress file", "the backup", "a fresh progress".
inline std::string_view SourceText(ProgressSource source) {
    switch (source) {
        case ProgressSource::MainFile:
            return "the progress file";
        case ProgressSource::Backup:
            return "the backup";
        case ProgressSource::Fresh:
            break;
    }
    return "a fresh progress";
}

struct LoadedProgress {
    std::shared_ptr<IGameProgress> progress;
    ProgressSource source = ProgressSource::Fresh;
};

// What became of one file a start-up could not use: the name it was given, or why it stayed.
struct SetAsideFile {
    std::string name;
    std::string newName;  // empty when the file could not be moved
    std::string failure;
};

struct IProgressStorage {
    virtual ~IProgressStorage() = default;

    virtual Platform::Async::Task<> SaveAsync(std::shared_ptr<IGameProgress> progress) = 0;
    // The saved progress, or a fresh one when there is no file.
    virtual Platform::Async::Task<std::shared_ptr<IGameProgress>> LoadAsync() = 0;
    virtual Platform::Async::Task<> DeleteAsync() = 0;

    // The load path from `first` on: the main file, then the backup, then a fresh progress, whatever went wrong
    // with the one before; says which one it gave.
    virtual Platform::Async::Task<LoadedProgress> LoadFromAsync(ProgressSource first) = 0;
    // For files the game read but could not use: sets them aside as unreadable files are, after any save still
    // running. A file that cannot be moved stays where it is; the next save keeps it out of the backup's place.
    virtual Platform::Async::Task<std::vector<SetAsideFile>> SetAsideAsync(std::vector<ProgressSource> sources) = 0;
};

}  // namespace Kavu::Brask::Application::Progresses::Storages
