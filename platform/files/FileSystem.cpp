/*
 * Does blocking file I/O under the persistent data directory and logs it by relative path. A file
 * operation first puts its path through Relative, which throws at once when the path leaves that
 * directory. The asynchronous ones then do their I/O on the spot, catch a FileError and hand it to
 * Complete or CompleteRead, which rethrow it one frame later. Replace depends on its order:
 * temporary file, sync, renames, folder sync. The fault switches and the temporary-file counter
 * are shared through the current engine's FileFaults.
 */
#include "platform/files/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Waits.h"
#include "platform/engine/Application.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/files/FileError.h"
#include "platform/files/FileFaults.h"

namespace Kavu::Platform::Files {
namespace {

namespace fs = std::filesystem;
namespace Eng = Kavu::Platform::Engine;

constexpr int MaxTemporaryAttempts = 1000;
constexpr std::string_view TemporaryInfix = ".tmp-";

bool IsNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

FileFaults& Faults() {
    return Eng::HeadlessEngine::Current().Extension<FileFaults>();
}

// The path relative to the data directory; throws when it leaves it.
std::string Relative(const std::string& path) {
    // Works on the text of both paths, so the entry need not exist yet. With the root /data,
    // /data/a/../b gives `b`, while /data/../x becomes /x, then `../x`, and is refused.
    const fs::path root = fs::path(Eng::Application::PersistentDataPath()).lexically_normal();
    const fs::path full = fs::path(path).lexically_normal();
    const fs::path relative = full.lexically_relative(root);
    // The first component is compared whole, so a name such as `..cache` counts as inside.
    if (!full.is_absolute() || relative.empty() || *relative.begin() == "..") {
        throw FileError(path, "outside the persistent data directory");
    }
    return relative.string();
}

void Record(std::string verb, Eng::LogFields fields) {
    Eng::HeadlessEngine::Current().Record("file", "FileSystem", std::move(verb), std::move(fields));
}

std::string Reason(int error) {
    return std::strerror(error);
}

std::string SystemReason() {
    return Reason(errno);
}

void ThrowIfReadOnly(const std::string& path) {
    if (Faults().readOnly) {
        throw FileError(path, Reason(EROFS));
    }
}

// lstat does not follow a final link, so a dangling one counts as existing. Any failure of the
// call answers false, not just a missing entry.
bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool IsLink(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// FileExists follows links and PathExists does not: a link to a regular file passes as a file, a
// dangling link or a directory is a non-file, and a free name is neither.
bool IsNonFile(const std::string& path) {
    return FileSystem::PathExists(path) && !FileSystem::FileExists(path);
}

// Closes on every path out, so a failure never leaks a descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    // Leaves -1 behind, so just one of the two objects closes the descriptor.
    Descriptor(Descriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    int Get() const { return _fd; }
    // The close of a written file can report a failed write-back, so it is checked.
    void Close(const std::string& path) {
        const int fd = _fd;
        // Given up before the close: if that fails and throws, the destructor must not close the
        // number again, as another open may have received it by then.
        _fd = -1;
        if (::close(fd) != 0) {
            throw FileError(path, SystemReason());
        }
    }

private:
    int _fd;
};

// A write may take only part of the text: of 10 bytes it may accept 4, and the next round offers
// the 6 from offset 4. Empty text makes no write call.
void WriteAll(const Descriptor& fd, const std::string& path, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const auto n = ::write(fd.Get(), text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileError(path, SystemReason());
        }
        written += static_cast<std::size_t>(n);
    }
}

void Sync(const Descriptor& fd, const std::string& path) {
    if (::fsync(fd.Get()) != 0) {
        throw FileError(path, SystemReason());
    }
}

void SyncDirectory(const std::string& directory) {
    const Descriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) {
        throw FileError(directory, SystemReason());
    }
    Sync(fd, directory);
}

void Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        throw FileError(from, "cannot rename to " + to + ": " + SystemReason());
    }
}

// Exclusive and never through a link: whatever already has the name (a link planted there, a directory, a pipe,
// another program's temporary file) is skipped, never written through or truncated.
Descriptor CreateTemporary(const std::string& path, std::string& name) {
    // The counter moves on for a skipped name too: process 4242 tries `.tmp-4242-1`, then
    // `.tmp-4242-2`, and the next call starts at 3. On return `name` holds the one created, which
    // Replace needs to rename or unlink it.
    auto& faults = Faults();
    for (int attempt = 0; attempt < MaxTemporaryAttempts; ++attempt) {
        name = path + std::string(TemporaryInfix) + std::to_string(::getpid()) + "-" +
               std::to_string(++faults.temporaryFiles);
        Descriptor fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (fd.Get() >= 0) {
            return fd;
        }
        // Both codes are taken as a name in use, so the next number is tried. Another failure,
        // such as a missing folder, would repeat for the other numbers and ends the search.
        if (errno != EEXIST && errno != ELOOP) {
            throw FileError(name, SystemReason());
        }
    }
    throw FileError(path, "no free temporary name after " + std::to_string(MaxTemporaryAttempts) + " attempts");
}

void RefuseNonFile(const std::string& path) {
    if (IsNonFile(path)) {
        throw FileError(path, "not a regular file");
    }
}

// Both names are checked before the temporary file is created, so a refusal leaves nothing to
// clear up.
void Replace(const std::string& path, const std::string& text, const std::string& backup) {
    ThrowIfReadOnly(path);
    RefuseNonFile(path);
    if (!backup.empty()) {
        RefuseNonFile(backup);
    }
    std::string temporary;
    {
        Descriptor fd = CreateTemporary(path, temporary);
        try {
            WriteAll(fd, temporary, text);
            // Synced before the rename: otherwise a power cut could leave `path` naming a file
            // whose data never reached the disk.
            Sync(fd, temporary);
            fd.Close(temporary);
        } catch (const FileError&) {
            ::unlink(temporary.c_str());
            throw;
        }
    }
    // Outside both try blocks, so the temporary file stays on disk.
    if (Faults().failBeforeRename) {
        throw FileError(path, "interrupted before the rename");
    }
    try {
        if (!backup.empty() && FileSystem::PathExists(path)) {
            Rename(path, backup);
        }
        Rename(temporary, path);
    } catch (const FileError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncDirectory(fs::path(path).parent_path().string());
}

// The code comes in as a parameter because IsLink makes a system call that can change errno.
// ENOENT for an existing link means its target is missing.
std::string OpenFailure(const std::string& path, int error) {
    if (error != ENOENT) {
        return Reason(error);
    }
    return IsLink(path) ? "a link to a missing file" : "no such file";
}

std::string TooLarge(std::size_t maxBytes) {
    return "larger than " + std::to_string(maxBytes) + " bytes";
}

// Never more than maxBytes + 1 bytes, whatever the file's size says: it may grow while it is read.
std::string ReadBounded(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so a pipe at the name is refused instead of waiting for a writer for ever.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0) {
        throw FileError(path, OpenFailure(path, errno));
    }
    // Asked of the open descriptor, not of the name, so type and size belong to the very file that
    // is read, even if the name is replaced meanwhile.
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) {
        throw FileError(path, SystemReason());
    }
    if (!S_ISREG(status.st_mode)) {
        throw FileError(path, "not a regular file");
    }
    if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        throw FileError(path, TooLarge(maxBytes));
    }
    // Comes after the open and the checks, so a missing or oversized file still reports its own
    // reason. Both sides are normalised: /data/./a matches /data/a.
    if (!Faults().failReads.empty() &&
        fs::path(path).lexically_normal() == fs::path(Faults().failReads).lexically_normal()) {
        throw FileError(path, Reason(EIO));
    }
    // The spare byte lets the end be seen without growing: a 10-byte file fills 10 of 11, and the
    // next read has one byte of room and returns 0. A read with no room would return 0 too and
    // pass for the end.
    std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t total = 0;
    while (total <= maxBytes) {
        if (total == text.size()) {
            // Reached when the file holds more than its size said. With maxBytes 15 and a buffer
            // of 11, the new size is min(22, 16) = 16; filling it ends the loop and is refused
            // below.
            text.resize(std::min(text.size() * 2, maxBytes + 1));
        }
        const auto n = ::read(fd.Get(), text.data() + total, text.size() - total);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileError(path, SystemReason());
        }
        if (n == 0) {
            break;
        }
        total += static_cast<std::size_t>(n);
    }
    if (total > maxBytes) {
        throw FileError(path, TooLarge(maxBytes));
    }
    text.resize(total);
    return text;
}

// Parameters are taken by value so that they live in the coroutine's frame across the wait;
// references to the caller's locals would dangle by the next frame.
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
    // Called for its throw alone.
    Relative(path);
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void FileSystem::CreateDirectory(const std::string& path) {
    const auto relative = Relative(path);
    ThrowIfReadOnly(path);
    // Collected before the creation, since afterwards nothing is missing. With /data present,
    // /data/a/b gives /data/a/b, then /data/a.
    std::vector<fs::path> missing;
    for (fs::path part = fs::path(path).lexically_normal(); !part.empty() && !Exists(part.string());
         part = part.parent_path()) {
        missing.push_back(part);
    }
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        throw FileError(path, error.message());
    }
    // Backwards, outermost first: /data is synced for `a`, then /data/a for `b`.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        SyncDirectory(it->parent_path().string());
    }
    Record("CreateDirectory", {{"path", relative}});
}

bool FileSystem::FileExists(const std::string& path) {
    Relative(path);
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FileSystem::PathExists(const std::string& path) {
    Relative(path);
    return Exists(path);
}

void FileSystem::DeleteFile(const std::string& path) {
    const auto relative = Relative(path);
    ThrowIfReadOnly(path);
    std::error_code error;
    // Removing a missing entry sets no error, so the Delete event is logged for it as well. A link
    // is removed itself, not its target.
    fs::remove(path, error);
    if (error) {
        throw FileError(path, error.message());
    }
    Record("Delete", {{"path", relative}});
}

void FileSystem::MoveFile(const std::string& from, const std::string& to) {
    const auto relativeFrom = Relative(from);
    const auto relativeTo = Relative(to);
    ThrowIfReadOnly(from);
    // Atomic refusal of a taken name; a file system without it gets the check and the rename apart.
    int result = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (result != 0 && errno == EINVAL) {
        if (PathExists(to)) {
            throw FileError(to, "exists already");
        }
        result = std::rename(from.c_str(), to.c_str());
    }
    if (result != 0) {
        if (errno == EEXIST) {
            throw FileError(to, "exists already");
        }
        throw FileError(from, "cannot rename to " + to + ": " + SystemReason());
    }
    Record("Move", {{"path", relativeFrom}, {"to", relativeTo}});
}

Async::Task<std::string> FileSystem::ReadAllTextAsync(const std::string& path, std::size_t maxBytes) {
    // Not a coroutine: a bad path throws straight to the caller, and the text is the file's state
    // at the call, not at completion.
    const auto relative = Relative(path);
    std::string text;
    std::exception_ptr failure;
    try {
        text = ReadBounded(path, maxBytes);
        // The mark counts towards maxBytes, being read already, but not towards the logged bytes.
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
            text.erase(0, 3);
        }
        Record("Read", {{"path", relative}, {"bytes", std::to_string(text.size())}});
    } catch (const FileError& error) {
        Record("ReadFailed", {{"path", relative}, {"reason", error.Reason()}});
        failure = std::current_exception();
    }
    return CompleteRead(std::move(text), failure);
}

Async::Task<> FileSystem::WriteAllTextAsync(const std::string& path, const std::string& text) {
    const auto relative = Relative(path);
    std::exception_ptr failure;
    try {
        ThrowIfReadOnly(path);
        // Writes in place: O_TRUNC empties an existing file before the first byte goes in, and no
        // sync follows. ReplaceAllTextAsync keeps the old text until the new is on disk.
        Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.Get() < 0) {
            throw FileError(path, SystemReason());
        }
        WriteAll(fd, path, text);
        fd.Close(path);
        Record("Write", {{"path", relative}, {"bytes", std::to_string(text.size())}});
    } catch (const FileError& error) {
        Record("WriteFailed", {{"path", relative}, {"reason", error.Reason()}});
        failure = std::current_exception();
    }
    return Complete(failure);
}

bool FileSystem::IsTemporaryName(std::string_view name, std::string_view fileName) {
    // <fileName>.tmp-<process id>-<n>
    if (!name.starts_with(fileName) || !name.substr(fileName.size()).starts_with(TemporaryInfix)) {
        return false;
    }
    // For `save.json.tmp-4242-7` beside `save.json` the rest is `4242-7`, split at the first dash
    // into two numbers. `4242-7-1` fails, as `7-1` is not all digits.
    const auto rest = name.substr(fileName.size() + TemporaryInfix.size());
    const auto dash = rest.find('-');
    return dash != std::string_view::npos && IsNumber(rest.substr(0, dash)) && IsNumber(rest.substr(dash + 1));
}

Async::Task<> FileSystem::ReplaceAllTextAsync(const std::string& path, const std::string& text,
                                              const std::string& backup) {
    const auto relative = Relative(path);
    const auto relativeBackup = backup.empty() ? std::string() : Relative(backup);
    std::exception_ptr failure;
    try {
        Replace(path, text, backup);
        Record("Replace", {{"path", relative}, {"backup", relativeBackup}, {"bytes", std::to_string(text.size())}});
    } catch (const FileError& error) {
        Record("ReplaceFailed", {{"path", relative}, {"reason", error.Reason()}});
        failure = std::current_exception();
    }
    return Complete(failure);
}

void FileSystem::SetFailBeforeRename(bool fail) {
    Faults().failBeforeRename = fail;
}

void FileSystem::SetFailReads(const std::string& path) {
    // Stored as given; ReadBounded normalises it when comparing and treats empty as off.
    Faults().failReads = path;
}

void FileSystem::SetReadOnly(bool readOnly) {
    Faults().readOnly = readOnly;
}

}  // namespace Kavu::Platform::Files
