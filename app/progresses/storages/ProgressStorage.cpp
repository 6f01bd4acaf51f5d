#include "app/progresses/storages/ProgressStorage.h"

#include <exception>
#include <filesystem>
#include <utility>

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

void WriteUnreadableLine(const std::string& path, const std::string& reason, const std::string& asideName,
                         const char* loaded) {
    Platform::Engine::Log::Error("Progress file " + NameOf(path) + " unreadable (" + reason + "); set aside as " +
                                 asideName + "; loaded " + loaded);
}

}  // namespace

ProgressStorage::ProgressStorage(std::shared_ptr<Providers::IEmptyProgressProvider> emptyProgressProvider)
    : _emptyProgressProvider(std::move(emptyProgressProvider)), _lastWrite(Async::CompletedTask()) {
    Core::Utils::Argument::IsNotNull(_emptyProgressProvider, "emptyProgressProvider");
}

Async::Task<> ProgressStorage::SaveAsync(std::shared_ptr<IGameProgress> progress) {
    Core::Utils::Argument::IsNotNull(progress, "progress");
    auto text = ProgressFile::Write(*progress);
    _lastWrite = WriteAfter(_lastWrite, std::move(text));
    return _lastWrite;
}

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
    co_await Files::FileSystem::ReplaceAllTextAsync(path, text, path + BackupSuffix);
}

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

Async::Task<std::vector<std::string>> ProgressStorage::SetAsideAsync() {
    return SetAsideAfter(_lastWrite);
}

Async::Task<std::vector<std::string>> ProgressStorage::SetAsideAfter(Async::Task<> previous) {
    if (previous.IsValid()) {
        try {
            co_await previous;
        } catch (const std::exception&) {
            // The save's failure belongs to its caller.
        }
    }
    co_return SetAsideBoth();
}

std::vector<std::string> ProgressStorage::SetAsideBoth() {
    std::vector<std::string> names;
    for (const auto& path : {MainPath(), BackupPath()}) {
        if (Files::FileSystem::FileExists(path)) {
            names.push_back(MoveAside(path));
        }
    }
    return names;
}

void ProgressStorage::Delete() {
    for (const auto& path : {MainPath(), BackupPath()}) {
        if (Files::FileSystem::FileExists(path)) {
            Files::FileSystem::DeleteFile(path);
        }
    }
}

Async::Task<std::shared_ptr<IGameProgress>> ProgressStorage::LoadAsync() {
    return Load();
}

Async::Task<std::shared_ptr<IGameProgress>> ProgressStorage::Load() {
    auto fresh = _emptyProgressProvider->GetProgress();
    const auto mainPath = MainPath();
    const auto backupPath = BackupPath();

    const ReadResult main = co_await Read(mainPath, fresh);
    if (main.status == ReadStatus::Read) {
        co_return main.progress;
    }
    std::string mainAside;
    if (main.status == ReadStatus::Unreadable) {
        std::string aside = co_await SetAside(mainPath, main);
        mainAside = std::move(aside);
    }

    const ReadResult backup = co_await Read(backupPath, fresh);
    if (backup.status == ReadStatus::Read) {
        if (main.status == ReadStatus::Unreadable) {
            WriteUnreadableLine(mainPath, main.reason, mainAside, "the backup");
        } else {
            Platform::Engine::Log::Error("Progress file " + NameOf(mainPath) + " missing; loaded the backup");
        }
        co_return backup.progress;
    }
    if (main.status == ReadStatus::Unreadable) {
        WriteUnreadableLine(mainPath, main.reason, mainAside, "a fresh progress");
    }
    if (backup.status == ReadStatus::Unreadable) {
        std::string backupAside = co_await SetAside(backupPath, backup);
        WriteUnreadableLine(backupPath, backup.reason, backupAside, "a fresh progress");
    }
    co_return fresh;
}

Async::Task<ProgressStorage::ReadResult> ProgressStorage::Read(std::string path, std::shared_ptr<IGameProgress> fresh) {
    ReadResult result;
    if (!Files::FileSystem::FileExists(path)) {
        co_return result;
    }
    result.status = ReadStatus::Unreadable;
    try {
        std::string read = co_await Files::FileSystem::ReadAllTextAsync(path);
        result.text = std::move(read);
    } catch (const Files::FileError& error) {
        result.reason = error.Reason();
        co_return result;
    }
    try {
        result.progress = ProgressFile::Read(result.text, *fresh);
        result.status = ReadStatus::Read;
    } catch (const ProgressFileError& error) {
        result.reason = error.what();
    }
    co_return result;
}

Async::Task<std::string> ProgressStorage::SetAside(std::string path, ReadResult) {
    co_return MoveAside(path);
}

std::string ProgressStorage::MoveAside(const std::string& path) {
    auto aside = path + UnreadableSuffix;
    for (int index = 1; Files::FileSystem::FileExists(aside); ++index) {
        aside = path + UnreadableSuffix + "." + std::to_string(index);
    }
    Files::FileSystem::MoveFile(path, aside);
    return NameOf(aside);
}

}  // namespace Kavu::Brask::Application::Progresses::Storages
