/*
 * Saves, loads and deletes the progress as a main file with a backup beside it. Saves are chained
 * through _lastWrite, so one starts writing after the previous has finished, and deletions and
 * set-asides wait for a running save too. Loading tries the main file, the backup and then a fresh
 * record, renaming files whose content was refused. The flag _mainFileIsGood links the two sides:
 * a load or set-aside clears it when the main file must not become the backup, and a successful
 * save sets it again.
 */
#include "app/progresses/storages/ProgressStorage.h"

#include <exception>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "app/progresses/storages/ProgressFile.h"
#include "core/utils/Argument.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/files/FileError.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Path.h"

namespace Kavu::Brask::Application::Progresses::Storages {

namespace {

namespace Async = Platform::Async;
namespace Files = Platform::Files;

std::string DirectoryPath() {
    return Files::Path::Combine(Platform::Engine::Application::PersistentDataPath(), ProgressStorage::DirectoryName);
}

std::string MainPath() {
    return Files::Path::Combine(DirectoryPath(), ProgressStorage::FileName);
}

std::string BackupPath() {
    return MainPath() + ProgressStorage::BackupSuffix;
}

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// Fresh has no file, yet it would get the backup's path here, so callers must filter it out first.
std::string PathOf(ProgressSource source) {
    return source == ProgressSource::MainFile ? MainPath() : BackupPath();
}

// Bounds the search for a free name: the plain suffix, then the suffix with .1 up to .999.
constexpr int MaxAsideNames = 1000;

}  // namespace

// Starting from a completed task lets the first save or deletion run without a special case for
// having no predecessor.
ProgressStorage::ProgressStorage(std::shared_ptr<Providers::IEmptyProgressProvider> emptyProgressProvider)
    : _emptyProgressProvider(std::move(emptyProgressProvider)), _lastWrite(Async::CompletedTask()) {
    Core::Utils::Argument::IsNotNull(_emptyProgressProvider, "emptyProgressProvider");
}

// Not a coroutine: the progress becomes text before this returns, so later changes in the game do
// not leak into a save still waiting its turn. A null or unwritable progress throws straight to
// the caller and leaves the chain untouched.
Async::Task<> ProgressStorage::SaveAsync(std::shared_ptr<IGameProgress> progress) {
    Core::Utils::Argument::IsNotNull(progress, "progress");
    auto text = ProgressFile::Write(*progress);
    // The new task replaces the old one as the end of the chain. Two quick saves A and B therefore
    // write in that order, and the file ends with B.
    _lastWrite = WriteAfter(_lastWrite, std::move(text));
    return _lastWrite;
}

// The parameters are taken by value because the coroutine may outlive the caller's variables while
// it is suspended.
Async::Task<> ProgressStorage::WriteAfter(Async::Task<> previous, std::string text) {
    if (!previous.IsCompleted()) {
        try {
            co_await previous;
        } catch (const std::exception&) {
            // That save's failure belongs to its own caller, who awaits it; this save still runs.
        }
    }
    const auto directory = DirectoryPath();
    if (!Files::FileSystem::DirectoryExists(directory)) {
        Files::FileSystem::CreateDirectory(directory);
    }
    const auto path = MainPath();
    // Runs before the write because a directory or other non-file at either path would stand in
    // the way of the replacement.
    SetAsideNonFile(path);
    SetAsideNonFile(BackupPath());
    // A main file the load passed over is no backup: keeping it would push the good backup out.
    const std::string backup = _mainFileIsGood ? BackupPath() : std::string();
    co_await Files::FileSystem::ReplaceAllTextAsync(path, text, backup);
    // Reached when the replacement succeeded. If it throws, the flag keeps its earlier value, and
    // a main file that was passed over stays out of the backup's place.
    _mainFileIsGood = true;
}

void ProgressStorage::SetAsideNonFile(const std::string& path) {
    // Returns when nothing is there or when a regular file is; what remains exists but is
    // something else, such as a directory.
    if (!Files::FileSystem::PathExists(path) || Files::FileSystem::FileExists(path)) {
        return;
    }
    std::string aside;
    try {
        aside = MoveAside(path);
    } catch (const Files::FileError& error) {
        // Thrown anew so that the error states both problems; it ends the save before anything is
        // written.
        throw Files::FileError(path, "not a regular file, and it cannot be set aside: " + error.Reason());
    }
    Platform::Engine::Log::Error("Progress file " + NameOf(path) + " is not a regular file; set aside as " + aside);
}

// With no save pending the files are deleted before this returns, and a failure is thrown directly
// rather than through the task. Otherwise the deletion joins the chain, so a running save cannot
// recreate the file after it.
Async::Task<> ProgressStorage::DeleteAsync() {
    if (!_lastWrite.IsCompleted()) {
        _lastWrite = DeleteAfter(_lastWrite);
        return _lastWrite;
    }
    Delete();
    return Async::CompletedTask();
}

Async::Task<> ProgressStorage::DeleteAfter(Async::Task<> previous) {
    try {
        co_await previous;
    } catch (const std::exception&) {
        // The save's failure belongs to its caller; the deletion asked for after it still happens.
    }
    Delete();
}

// The backup has to go as well: with the main file alone missing, the next load would bring the
// deleted progress back from it.
void ProgressStorage::Delete() {
    for (const auto& path : {MainPath(), BackupPath()}) {
        if (Files::FileSystem::FileExists(path)) {
            Files::FileSystem::DeleteFile(path);
        }
    }
}

Async::Task<std::vector<SetAsideFile>> ProgressStorage::SetAsideAsync(std::vector<ProgressSource> sources) {
    return SetAsideAfter(_lastWrite, std::move(sources));
}

Async::Task<std::vector<SetAsideFile>> ProgressStorage::SetAsideAfter(Async::Task<> previous,
                                                                      std::vector<ProgressSource> sources) {
    if (!previous.IsCompleted()) {
        try {
            co_await previous;
        } catch (const std::exception&) {
            // The save's failure belongs to its caller.
        }
    }
    std::vector<SetAsideFile> files;
    for (const auto source : sources) {
        // Fresh is tested first because PathOf would map it to the backup. Sources with no file
        // are skipped and do not appear in the result.
        if (source == ProgressSource::Fresh || !Files::FileSystem::PathExists(PathOf(source))) {
            continue;
        }
        const auto path = PathOf(source);
        SetAsideFile file{NameOf(path), {}, {}};
        try {
            file.newName = MoveAside(path);
        } catch (const Files::FileError& error) {
            file.failure = error.Reason();
            // The refused file is still in place, so the next save must overwrite it without
            // keeping it as the backup.
            if (source == ProgressSource::MainFile) {
                _mainFileIsGood = false;
            }
        }
        // Added after success and failure alike; an empty newName tells the caller that the move
        // failed.
        files.push_back(std::move(file));
    }
    co_return files;
}

Async::Task<std::shared_ptr<IGameProgress>> ProgressStorage::LoadAsync() {
    const LoadedProgress loaded = co_await Load(ProgressSource::MainFile);
    co_return loaded.progress;
}

Async::Task<LoadedProgress> ProgressStorage::LoadFromAsync(ProgressSource first) {
    return Load(first);
}

// Returns at the first source that works. Starting at Backup skips the main file, and starting at
// Fresh reads no file at all.
Async::Task<LoadedProgress> ProgressStorage::Load(ProgressSource first) {
    auto fresh = _emptyProgressProvider->GetProgress();
    const auto mainPath = MainPath();
    const auto backupPath = BackupPath();
    // Passed over by the caller's choice: the start-up could not use it.
    _mainFileIsGood = first == ProgressSource::MainFile;

    std::string mainLine;
    bool mainMissing = false;
    if (first == ProgressSource::MainFile) {
        const ReadResult main = co_await Read(mainPath);
        if (main.status == ReadStatus::Read) {
            co_return LoadedProgress{main.progress, ProgressSource::MainFile};
        }
        mainMissing = main.status == ReadStatus::Missing;
        // A missing main file counts as good because there is no bad content that a save could
        // push into the backup. One that failed to open or parse does not.
        _mainFileIsGood = mainMissing;
        if (!mainMissing) {
            mainLine = PassOver(mainPath, main);
        }
    }
    std::string backupLine;
    if (first != ProgressSource::Fresh) {
        const ReadResult backup = co_await Read(backupPath);
        if (backup.status == ReadStatus::Read) {
            // The fallback is logged when this load tried the main file itself. A caller that
            // started at Backup gets no line, as both conditions are false.
            if (mainMissing) {
                Platform::Engine::Log::Error("Progress file " + NameOf(mainPath) + " missing; loaded the backup");
            } else if (!mainLine.empty()) {
                Platform::Engine::Log::Error(mainLine + "; loaded the backup");
            }
            co_return LoadedProgress{backup.progress, ProgressSource::Backup};
        }
        if (backup.status != ReadStatus::Missing) {
            backupLine = PassOver(backupPath, backup);
        }
    }
    // Up to two lines, one per file that was passed over. When both files are merely missing, as
    // on a first start, nothing is logged.
    for (const auto& line : {mainLine, backupLine}) {
        if (!line.empty()) {
            Platform::Engine::Log::Error(line + "; loaded a fresh progress");
        }
    }
    co_return LoadedProgress{fresh, ProgressSource::Fresh};
}

Async::Task<ProgressStorage::ReadResult> ProgressStorage::Read(std::string path) {
    ReadResult result;
    if (!Files::FileSystem::PathExists(path)) {
        co_return result;
    }
    // The status is set to the failure of the coming step before that step runs: Failed for
    // reading, Unreadable for parsing, and Read once parsing succeeded. The handlers then have
    // just the reason to add.
    result.status = ReadStatus::Failed;
    std::string text;
    try {
        // The size limit goes to the file system call as well, ahead of the same check in the
        // parser.
        std::string read = co_await Files::FileSystem::ReadAllTextAsync(path, ProgressFile::MaxBytes);
        text = std::move(read);
    } catch (const Files::FileError& error) {
        result.reason = error.Reason();
        co_return result;
    }
    result.status = ReadStatus::Unreadable;
    try {
        result.progress = ProgressFile::Read(text);
        result.status = ReadStatus::Read;
    } catch (const ProgressFileError& error) {
        result.reason = error.what();
    }
    co_return result;
}

// Returns the start of a log line, to which Load adds what was loaded instead. A failed move
// becomes part of the text rather than an exception, so loading carries on.
std::string ProgressStorage::PassOver(const std::string& path, const ReadResult& read) {
    auto line = "Progress file " + NameOf(path) + " unreadable (" + read.reason + ")";
    // A file that could not be opened or read may be good: only what was read and refused is set aside.
    if (read.status != ReadStatus::Unreadable) {
        return line;
    }
    try {
        return line + "; set aside as " + MoveAside(path);
    } catch (const Files::FileError& error) {
        return line + "; could not be set aside (" + error.Reason() + ")";
    }
}

// Earlier set-aside files are kept: if the plain suffix is taken, .1 is tried, then .2, and so on.
// Returns the bare file name, for messages.
std::string ProgressStorage::MoveAside(const std::string& path) {
    for (int index = 0; index < MaxAsideNames; ++index) {
        const auto aside = index == 0 ? fmt::format("{}{}", path, UnreadableSuffix)
                                      : fmt::format("{}{}.{}", path, UnreadableSuffix, index);
        if (Files::FileSystem::PathExists(aside)) {
            continue;
        }
        try {
            Files::FileSystem::MoveFile(path, aside);
            return NameOf(aside);
        } catch (const Files::FileError&) {
            // If the target name is still free, the move failed for another reason and a new name
            // would not help, so the error goes to the caller.
            if (!Files::FileSystem::PathExists(aside)) {
                throw;
            }
            // Taken since the look: try the next name.
        }
    }
    throw Files::FileError(path, "no free name to set it aside under");
}

}  // namespace Kavu::Brask::Application::Progresses::Storages
