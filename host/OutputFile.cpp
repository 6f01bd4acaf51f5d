/*
 * Checks a path, opens it and gathers lines in memory, so that the file gets them in large blocks
 * instead of one system call a line. The constructor runs the checks through Open, and a refusal
 * leaves it as an exception. WriteLine fills the buffer and calls Flush at the limit. The
 * destructor only closes the descriptor, so the owner must call Flush last, both to write the
 * remainder and to learn of a failure.
 */
#include "host/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace Kavu::Host {
namespace {

namespace fs = std::filesystem;

// Whether `path` is `directory` or lies below it; both are resolved through their links first.
bool IsInside(const fs::path& path, const fs::path& directory) {
    const auto resolved = fs::weakly_canonical(fs::absolute(path));
    const auto root = fs::weakly_canonical(directory);
    // Compared name by name, not as text: with the root /a/data, the path /a/data/x uses up the
    // root and is inside, while /a/database/x already differs at its second name.
    const auto [rootEnd, pathEnd] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    return rootEnd == root.end();
}

}  // namespace

OutputFile::OutputFile(const fs::path& path, const fs::path& dataDir) : _path(path) {
    Open(dataDir);
    _buffer.reserve(BufferBytes);
}

OutputFile::~OutputFile() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

void OutputFile::Refuse(const std::string& reason) const {
    throw std::runtime_error("cannot write " + _path.string() + ": " + reason);
}

void OutputFile::Open(const fs::path& dataDir) {
    if (IsInside(_path, dataDir)) {
        Refuse("inside the data directory " + dataDir.string());
    }
    struct stat status {};
    if (::stat(_path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            Refuse("not a regular file");
        }
    } else if (errno != ENOENT) {
        Refuse(std::strerror(errno));
    } else if (::lstat(_path.c_str(), &status) == 0) {
        // Writing through it would create a file wherever it points, the data directory included.
        Refuse("a link to a missing file");
    }
    // Without O_TRUNC, and without blocking should a pipe have taken the name since the look.
    _fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0644);
    if (_fd < 0) {
        Refuse(std::strerror(errno));
    }
    // Asked of the descriptor, not the name, which may have changed hands since the look above.
    if (::fstat(_fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        Refuse("not a regular file");
    }
    if (::ftruncate(_fd, 0) != 0) {
        Refuse(std::strerror(errno));
    }
}

void OutputFile::WriteLine(std::string_view line) {
    _buffer.append(line);
    _buffer.push_back('\n');
    if (_buffer.size() >= BufferBytes) {
        Flush();
    }
}

bool OutputFile::Flush() {
    std::size_t written = 0;
    // A short write resumes where it stopped: of 100 bytes with 60 taken, the next call offers 40.
    // After a failure the loop is not entered again, and the buffer is still emptied, so later
    // lines are dropped instead of piling up.
    while (!_failed && written < _buffer.size()) {
        const auto result = ::write(_fd, _buffer.data() + written, _buffer.size() - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        _failed = result <= 0;
        written += result > 0 ? static_cast<std::size_t>(result) : 0;
    }
    _buffer.clear();
    return !_failed;
}

}  // namespace Kavu::Host
