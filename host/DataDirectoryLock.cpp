/*
 * Takes an exclusive flock on the directory itself, with no lock file, and keeps it through the
 * open descriptor until destruction.
 */
#include "host/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Kavu::Host {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
    _fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_fd < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot lock the data directory " + directory.string());
    }
    int result = 0;
    do {
        result = ::flock(_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // The close may change errno, so the reason is saved first. The descriptor is closed here
        // because no destructor runs for an object whose constructor throws.
        const int error = errno;
        ::close(_fd);
        if (error == EWOULDBLOCK) {
            throw std::runtime_error("Data directory is in use by another process: " + directory.string());
        }
        throw std::system_error(error, std::generic_category(), "Cannot lock the data directory " + directory.string());
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    ::close(_fd);
}

}  // namespace Kavu::Host
