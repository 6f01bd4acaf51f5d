#include "platform/files/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/files/FileError.h"
#include "platform/files/FileFaults.h"

namespace Kavu::Platform::Files {
namespace {

namespace fs = std::filesystem;
namespace Eng = Kavu::Platform::Engine;

// The path relative to the data directory; throws when it leaves it.
std::string Relative(const std::string& path) {
    const fs::path root = fs::path(Eng::Application::PersistentDataPath()).lexically_normal();
    const fs::path full = fs::path(path).lexically_normal();
    const fs::path relative = full.lexically_relative(root);
    if (!full.is_absolute() || relative.empty() || *relative.begin() == "..") {
        throw FileError(path, "outside the persistent data directory");
    }
    return relative.string();
}

void Record(std::string verb, Eng::LogFields fields) {
    Eng::HeadlessEngine::Current().Record("file", "FileSystem", std::move(verb), std::move(fields));
}

std::string SystemReason() {
    return std::strerror(errno);
}

void WriteFile(const std::string& path, const std::string& text, bool sync) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw FileError(path, SystemReason());
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const auto n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const auto reason = SystemReason();
            ::close(fd);
            throw FileError(path, reason);
        }
        written += static_cast<std::size_t>(n);
    }
    if (sync && ::fsync(fd) != 0) {
        const auto reason = SystemReason();
        ::close(fd);
        throw FileError(path, reason);
    }
    if (::close(fd) != 0) {
        throw FileError(path, SystemReason());
    }
}

void SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        throw FileError(directory, SystemReason());
    }
    const bool synced = ::fsync(fd) == 0;
    const auto reason = synced ? std::string() : SystemReason();
    ::close(fd);
    if (!synced) {
        throw FileError(directory, reason);
    }
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        throw FileError(from, "cannot rename to " + to + ": " + SystemReason());
    }
}

Async::Task<std::string> CompleteRead(std::string text, std::exception_ptr error) {
    co_await Async::NextFrame();
    if (error) {
        std::rethrow_exception(error);
    }
    co_return text;
}

Async::Task<> Complete(std::exception_ptr error) {
    co_await Async::NextFrame();
    if (error) {
        std::rethrow_exception(error);
    }
}

}  // namespace

bool FileSystem::DirectoryExists(const std::string& path) {
    Relative(path);
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void FileSystem::CreateDirectory(const std::string& path) {
    const auto relative = Relative(path);
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        throw FileError(path, error.message());
    }
    Record("CreateDirectory", {{"path", relative}});
}

bool FileSystem::FileExists(const std::string& path) {
    Relative(path);
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

void FileSystem::DeleteFile(const std::string& path) {
    const auto relative = Relative(path);
    std::error_code error;
    fs::remove(path, error);
    if (error) {
        throw FileError(path, error.message());
    }
    Record("Delete", {{"path", relative}});
}

void FileSystem::MoveFile(const std::string& from, const std::string& to) {
    const auto relativeFrom = Relative(from);
    const auto relativeTo = Relative(to);
    std::error_code error;
    if (fs::exists(to, error)) {
        throw FileError(to, "exists already");
    }
    fs::rename(from, to, error);
    if (error) {
        throw FileError(from, error.message());
    }
    Record("Move", {{"path", relativeFrom}, {"to", relativeTo}});
}

Async::Task<std::string> FileSystem::ReadAllTextAsync(const std::string& path) {
    const auto relative = Relative(path);
    std::string text;
    std::exception_ptr failure;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        failure = std::make_exception_ptr(FileError(path, FileExists(path) ? "cannot be opened" : "no such file"));
        Record("ReadFailed", {{"path", relative}});
    } else {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) {
            failure = std::make_exception_ptr(FileError(path, "read error"));
            Record("ReadFailed", {{"path", relative}});
        } else {
            if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
                text.erase(0, 3);
            }
            Record("Read", {{"path", relative}, {"bytes", std::to_string(text.size())}});
        }
    }
    return CompleteRead(std::move(text), failure);
}

Async::Task<> FileSystem::WriteAllTextAsync(const std::string& path, const std::string& text) {
    const auto relative = Relative(path);
    std::exception_ptr failure;
    try {
        WriteFile(path, text, false);
        Record("Write", {{"path", relative}, {"bytes", std::to_string(text.size())}});
    } catch (const FileError& error) {
        Record("WriteFailed", {{"path", relative}, {"reason", error.Reason()}});
        failure = std::current_exception();
    }
    return Complete(failure);
}

Async::Task<> FileSystem::ReplaceAllTextAsync(const std::string& path, const std::string& text,
                                              const std::string& backup) {
    const auto relative = Relative(path);
    const auto relativeBackup = backup.empty() ? std::string() : Relative(backup);
    const auto temporary = path + ".tmp";
    std::exception_ptr failure;
    try {
        WriteFile(temporary, text, true);
        if (Eng::HeadlessEngine::Current().Extension<FileFaults>().failBeforeRename) {
            throw FileError(path, "interrupted before the rename");
        }
        std::error_code missing;
        if (!backup.empty() && fs::exists(path, missing)) {
            Rename(path, backup);
        }
        Rename(temporary, path);
        SyncDirectory(fs::path(path).parent_path().string());
        Record("Replace", {{"path", relative}, {"backup", relativeBackup}, {"bytes", std::to_string(text.size())}});
    } catch (const FileError& error) {
        Record("ReplaceFailed", {{"path", relative}, {"reason", error.Reason()}});
        failure = std::current_exception();
    }
    return Complete(failure);
}

void FileSystem::SetFailBeforeRename(bool fail) {
    Eng::HeadlessEngine::Current().Extension<FileFaults>().failBeforeRename = fail;
}

}  // namespace Kavu::Platform::Files
