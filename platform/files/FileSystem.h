#pragma once

#include <string>

#include "platform/async/Task.h"

namespace Kavu::Platform::Files {

// Files under the persistent data directory. Every path must lie inside it (one that leaves it throws FileError
// at the call). The asynchronous operations do their I/O at the call and complete in the update phase of the
// next frame; a failure faults their task with FileError. Text is UTF-8 without a byte-order mark. The "file"
// channel of the event log gets paths (relative to the data directory) and byte counts, never contents.
class FileSystem {
public:
    static bool DirectoryExists(const std::string& path);
    static void CreateDirectory(const std::string& path);
    static bool FileExists(const std::string& path);
    // A missing file is not an error.
    static void DeleteFile(const std::string& path);
    // Renames a file within the data directory; fails with FileError when `to` exists already.
    static void MoveFile(const std::string& from, const std::string& to);

    // A leading byte-order mark is dropped.
    static Async::Task<std::string> ReadAllTextAsync(const std::string& path);
    static Async::Task<> WriteAllTextAsync(const std::string& path, const std::string& text);
    // Writes `<path>.tmp`, flushes and syncs it, renames the old file (if any) to `backup`, renames the new one
    // over `path` and syncs the folder. An empty `backup` keeps no backup.
    static Async::Task<> ReplaceAllTextAsync(const std::string& path, const std::string& text,
                                             const std::string& backup);

    // A test seam: while set, ReplaceAllTextAsync fails after the temporary file is written and synced and
    // before any rename, as a save cut short there would. Reset with the engine.
    static void SetFailBeforeRename(bool fail);
};

}  // namespace Kavu::Platform::Files
