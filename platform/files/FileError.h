#pragma once

#include <stdexcept>
#include <string>

namespace Kavu::Platform::Files {

// A file operation that failed: which path, and why.
class FileError : public std::runtime_error {
public:
    FileError(std::string path, std::string reason)
        : std::runtime_error("File operation on " + path + " failed: " + reason),
          _path(std::move(path)),
          _reason(std::move(reason)) {}

    const std::string& Path() const { return _path; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _path;
    std::string _reason;
};

}  // namespace Kavu::Platform::Files
