#pragma once

#include <filesystem>

namespace Kavu::Host {

// An advisory lock on the data directory, held as long as the object lives, so that two programs never play on
// one progress at once. The system drops it when the program ends, however it ends.
class DataDirectoryLock {
public:
    // Throws std::runtime_error "Data directory is in use by another process: <path>" when another holder has it.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();

    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    int _fd = -1;
};

}  // namespace Kavu::Host
