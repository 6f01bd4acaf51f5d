#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Kavu::Host {

// The file --out names. It must be a regular file or a new name, outside the data directory, so that the event
// log can never be written over a progress file, and a pipe or a device is never opened for writing (an open of a
// pipe nobody reads would block for ever). Every check comes before the file is emptied: a refused file keeps its
// content.
class OutputFile {
public:
    // Throws std::runtime_error "cannot write <path>: <reason>".
    OutputFile(const std::filesystem::path& path, const std::filesystem::path& dataDir);
    ~OutputFile();

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void WriteLine(std::string_view line);
    // False once any write has failed.
    bool Flush();

private:
    static constexpr std::size_t BufferBytes = 1 << 20;

    void Refuse(const std::string& reason) const;
    void Open(const std::filesystem::path& dataDir);

    std::filesystem::path _path;
    int _fd = -1;
    std::string _buffer;
    bool _failed = false;
};

}  // namespace Kavu::Host
