#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/async/Task.h"

namespace Kavu::Platform::Files {

// Files under the persistent data directory. Every path must lie inside it (one that leaves it throws FileError
// at the call). The asynchronous operations do their I/O at the call and complete in the update phase of the
// next frame; a failure faults their task with FileError, and no other exception of the I/O escapes. Text is
// UTF-8 without a byte-order mark. The "file" channel of the event log gets paths (relative to the data
// directory) and byte counts, never contents.
class FileSystem {
public:
    static constexpr std::size_t DefaultMaxReadBytes = 1024 * 1024;

    static bool DirectoryExists(const std::string& path);
    // Creates the directory and any missing parents, and syncs the directory holding each one it created, so the
    // new names survive a power cut.
    static void CreateDirectory(const std::string& path);
    // A regular file, or a link to one.
    static bool FileExists(const std::string& path);
    // Anything at the name: a file, a directory, a pipe, a link (a dangling one included).
    static bool PathExists(const std::string& path);
    // A missing file is not an error.
    static void DeleteFile(const std::string& path);
    // Renames an entry within the data directory; fails with FileError when anything is at `to` already, so a
    // caller that loses a race for a free name sees a failure, never a replaced entry.
    static void MoveFile(const std::string& from, const std::string& to);

    // Reads a regular file only (a directory, a pipe or a device is refused before anything is read, and opening
    // never blocks). The size is checked before reading and no more than `maxBytes` + 1 bytes are ever read, so a
    // file that grows meanwhile is refused too. A leading byte-order mark is dropped.
    static Async::Task<std::string> ReadAllTextAsync(const std::string& path,
                                                     std::size_t maxBytes = DefaultMaxReadBytes);
    static Async::Task<> WriteAllTextAsync(const std::string& path, const std::string& text);
    // Writes a new temporary file beside `path`, flushes and syncs it, renames the old file (if any) to `backup`,
    // renames the new one over `path` and syncs the folder. An empty `backup` keeps no backup. The temporary name
    // is `<path>.tmp-<process id>-<n>`, n counting this engine's temporary files from 1; it is created exclusively
    // and never through a link, so a name already taken (by a link, a directory, another program's file) is
    // skipped for the next n. A directory or other non-regular entry at `path` or `backup` fails the replacement
    // with FileError naming it before anything is renamed: it is never moved into the backup's place.
    static Async::Task<> ReplaceAllTextAsync(const std::string& path, const std::string& text,
                                             const std::string& backup);
    // Whether `name` is one ReplaceAllTextAsync gives its temporary file beside a file named `fileName`: what a
    // save cut short leaves behind, never a file of its own.
    static bool IsTemporaryName(std::string_view name, std::string_view fileName);

    // Test seams, reset with the engine.
    // While set, ReplaceAllTextAsync fails after the temporary file is written and synced and before any rename,
    // and leaves that file behind, as a save cut short there would.
    static void SetFailBeforeRename(bool fail);
    // Reads of `path` fail after the file was opened, as on a failing disk ("Input/output error"); an empty path
    // ends it.
    static void SetFailReads(const std::string& path);
    // While set, every operation that would change the data directory fails ("Read-only file system"), as on a
    // read-only disk, whoever runs the test.
    static void SetReadOnly(bool readOnly);
};

}  // namespace Kavu::Platform::Files
