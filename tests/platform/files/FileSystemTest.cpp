/*
 * Runs the file calls against a real directory on disk and checks both what they report and what
 * they leave there. The async calls do their I/O at once and finish a frame later, so tests either
 * run a frame or use Await, which also rethrows a failed call's error. Results on disk are read
 * back with plain streams and std::filesystem, so the calls under test are not their own witness.
 * Log records are checked in places too, by path, byte count or reason.
 */
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/files/FileError.h"
#include "platform/files/Path.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Files = Kavu::Platform::Files;
using Files::FileSystem;

// Gives an empty string for a file that can't be opened, since the iterator of a closed stream
// equals the end at once. An expected text that isn't empty therefore also proves that the file
// exists.
std::string RawBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileSystemTest : public Kavu::Testing::EngineFixture {
protected:
    std::string InData(const std::string& relative) {
        return Files::Path::Combine(Eng::Application::PersistentDataPath(), relative);
    }
    // The temporary files left in the data directory, by their contents.
    std::vector<std::string> Temporaries() const {
        // Looks at the top level of the data directory and not into its folders. Each match is
        // opened for reading, which blocks on a pipe without a writer, so don't call this while a
        // pipe has such a name. The listing has no fixed order; sort it before comparing more than
        // one entry.
        std::vector<std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
                contents.push_back(RawBytes(entry.path().string()));
            }
        }
        return contents;
    }
};

TEST_F(FileSystemTest, WriteThenReadRoundTripsUtf8WithoutByteOrderMarkAndCompletesInTheNextFrame) {
    const auto folder = InData("Progress");
    const auto file = Files::Path::Combine(folder, "progress.json");
    EXPECT_FALSE(FileSystem::DirectoryExists(folder));
    FileSystem::CreateDirectory(folder);
    EXPECT_TRUE(FileSystem::DirectoryExists(folder));

    // The text has 19 characters but 22 bytes: ü takes two bytes and ✓ three. That is the 22
    // expected in the log below, so a count of characters would fail.
    const std::string text = "{\"name\":\"Jürgen ✓\"}";
    auto write = FileSystem::WriteAllTextAsync(file, text);
    EXPECT_FALSE(write.IsCompleted());
    EXPECT_EQ(RawBytes(file), text) << "the I/O happens at the call";
    RunFrames(1);
    EXPECT_TRUE(write.IsCompletedSuccessfully());
    EXPECT_TRUE(FileSystem::FileExists(file));

    auto read = FileSystem::ReadAllTextAsync(file);
    EXPECT_FALSE(read.IsCompleted());
    EXPECT_EQ(Await(read), text);
    ExpectLogged({"file", "FileSystem", "Write", {{"path", "Progress/progress.json"}, {"bytes", "22"}}});
    ExpectLogged({"file", "FileSystem", "Read", {{"path", "Progress/progress.json"}, {"bytes", "22"}}});
    // File contents must stay out of the log; the records carry the path and the size instead.
    for (const auto& record : Engine().Events().Records()) {
        EXPECT_EQ(record.Text().find("Jürgen"), std::string::npos) << record.Text();
    }

    FileSystem::DeleteFile(file);
    EXPECT_FALSE(FileSystem::FileExists(file));
    // Deleting a file that is already gone must pass quietly; an exception here would fail the
    // test.
    FileSystem::DeleteFile(file);
}

TEST_F(FileSystemTest, ReadDropsAByteOrderMarkAndFaultsForAMissingFile) {
    const auto file = InData("marked.txt");
    // The escape \xBF ends there because h is no hex digit; a word starting with a to f would be
    // swallowed by it. The unnamed stream closes at the end of the statement, so the bytes are on
    // disk before the read.
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBFhello";
    EXPECT_EQ(Await(FileSystem::ReadAllTextAsync(file)), "hello");

    const auto missing = InData("missing.txt");
    try {
        Await(FileSystem::ReadAllTextAsync(missing));
        ADD_FAILURE() << "no error";
    } catch (const Files::FileError& error) {
        EXPECT_EQ(error.Path(), missing);
        EXPECT_EQ(error.Reason(), "no such file");
    }
}

TEST_F(FileSystemTest, ReplaceKeepsThePreviousFileAsBackupAndAnInterruptedOneChangesNothing) {
    const auto file = InData("progress.json");
    const auto backup = file + ".bak";
    Await(FileSystem::ReplaceAllTextAsync(file, "first", backup));
    EXPECT_EQ(RawBytes(file), "first");
    // With nothing to keep from before, the first replace makes no backup.
    EXPECT_FALSE(FileSystem::FileExists(backup));

    Await(FileSystem::ReplaceAllTextAsync(file, "second", backup));
    EXPECT_EQ(RawBytes(file), "second");
    EXPECT_EQ(RawBytes(backup), "first");
    EXPECT_TRUE(Temporaries().empty());

    FileSystem::SetFailBeforeRename(true);
    // The interruption shows up at Await and not at the call, so this line stands outside
    // EXPECT_THROW.
    auto interrupted = FileSystem::ReplaceAllTextAsync(file, "third", backup);
    EXPECT_THROW(Await(interrupted), Files::FileError);
    EXPECT_EQ(RawBytes(file), "second");
    EXPECT_EQ(RawBytes(backup), "first");
    EXPECT_EQ(Temporaries(), std::vector<std::string>{"third"}) << "what a save cut short there leaves";

    // The switch is static and stays on until reset; without this line the next replace would fail
    // as well.
    FileSystem::SetFailBeforeRename(false);
    Await(FileSystem::ReplaceAllTextAsync(file, "fourth", backup));
    EXPECT_EQ(RawBytes(file), "fourth");
    // The backup takes what the file held, which is still "second", because "third" got no further
    // than its temporary file.
    EXPECT_EQ(RawBytes(backup), "second");
}

TEST_F(FileSystemTest, ReadTakesRegularFilesWithinTheLimitOnlyAndFaultsWithTheReason) {
    // A null reason marks the case that must succeed. The pipe is there because a plain open for
    // reading would wait for a writer and hang the test.
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* reason;
    };
    const Case cases[] = {
        {.name = "at the limit",
         .make = [](const std::string& path) { std::ofstream(path) << std::string(16, 'a'); },
         .reason = nullptr},
        {.name = "one byte over",
         .make = [](const std::string& path) { std::ofstream(path) << std::string(17, 'a'); },
         .reason = "larger than 16 bytes"},
        {.name = "a directory",
         .make = [](const std::string& path) { std::filesystem::create_directory(path); },
         .reason = "not a regular file"},
        {.name = "a pipe nobody writes to",
         .make = [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         .reason = "not a regular file"},
        {.name = "a dangling link",
         .make = [](const std::string& path) { std::filesystem::create_symlink(path + ".gone", path); },
         .reason = "a link to a missing file"},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh name for each case, since the entries of earlier cases stay in the directory.
        const auto path = InData("read-" + std::to_string(++index));
        c.make(path);
        auto read = FileSystem::ReadAllTextAsync(path, 16);
        if (c.reason == nullptr) {
            EXPECT_EQ(Await(read), std::string(16, 'a'));
            continue;
        }
        try {
            Await(read);
            ADD_FAILURE() << "no error";
        } catch (const Files::FileError& error) {
            EXPECT_EQ(error.Path(), path);
            EXPECT_EQ(error.Reason(), c.reason);
        }
        ExpectLogged({"file", "FileSystem", "ReadFailed", {{"reason", c.reason}}});
    }
}

TEST_F(FileSystemTest, ReplaceRefusesANonRegularEntryAtEitherNameAndRenamesNothing) {
    const auto file = InData("progress.json");
    const auto backup = file + ".bak";
    for (const auto& taken : {file, backup}) {
        SCOPED_TRACE(taken);
        // Clears what the round before left, such as the directory at the file's name; remove_all
        // accepts a missing path.
        std::filesystem::remove_all(file);
        std::filesystem::remove_all(backup);
        // The backup's name matters once there is a file to keep, as a first replace makes no
        // backup. So this round needs a good file in place before its directory is put in the way.
        if (taken == backup) {
            Await(FileSystem::ReplaceAllTextAsync(file, "good", backup));
        }
        std::filesystem::create_directories(taken + "/inside");
        try {
            Await(FileSystem::ReplaceAllTextAsync(file, "new", backup));
            ADD_FAILURE() << "no error";
        } catch (const Files::FileError& error) {
            EXPECT_EQ(error.Path(), taken);
            EXPECT_EQ(error.Reason(), "not a regular file");
        }
        // The inner directory shows that the entry in the way was neither emptied nor swapped for
        // another.
        EXPECT_TRUE(std::filesystem::is_directory(taken + "/inside"));
        if (taken == backup) {
            // Had the old file been moved before the backup's name was checked, it would be
            // missing here.
            EXPECT_EQ(RawBytes(file), "good");
        }
        EXPECT_TRUE(Temporaries().empty());
    }
}

TEST_F(FileSystemTest, ATakenTemporaryNameIsSkippedAndNeverWrittenThrough) {
    const auto outside = DataDir().parent_path() / (DataDir().filename().string() + "-outside");
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "victim") << "untouched";
    const auto file = InData("progress.json");
    // Three names are taken, each with its own trap: writing through the first link would change
    // the victim, through the second it would create "absent" outside the data directory, and
    // opening the pipe to write would wait for a reader.
    const auto prefix = file + ".tmp-" + std::to_string(::getpid()) + "-";
    std::filesystem::create_symlink(outside / "victim", prefix + "1");
    std::filesystem::create_symlink(outside / "absent", prefix + "2");
    ASSERT_EQ(::mkfifo((prefix + "3").c_str(), 0644), 0);

    Await(FileSystem::ReplaceAllTextAsync(file, "saved", file + ".bak"));
    EXPECT_EQ(RawBytes(file), "saved");
    EXPECT_EQ(RawBytes((outside / "victim").string()), "untouched");
    EXPECT_FALSE(std::filesystem::exists(outside / "absent"));
    EXPECT_TRUE(std::filesystem::is_symlink(prefix + "1"));
    EXPECT_TRUE(std::filesystem::is_fifo(prefix + "3"));
    // This folder lies beside the data directory, not in it, so the test removes it itself.
    std::filesystem::remove_all(outside);
}

TEST_F(FileSystemTest, MoveRefusesAnyTakenNameADanglingLinkIncluded) {
    const auto from = InData("from");
    const auto to = InData("to");
    std::ofstream(from) << "x";
    std::filesystem::create_symlink(to + ".gone", to);
    // FileExists follows the link and finds no target, while PathExists sees the link itself. A
    // move that relied on the first would go ahead, and a plain rename would replace the link
    // without a word.
    EXPECT_FALSE(FileSystem::FileExists(to));
    EXPECT_TRUE(FileSystem::PathExists(to));
    try {
        FileSystem::MoveFile(from, to);
        ADD_FAILURE() << "no error";
    } catch (const Files::FileError& error) {
        EXPECT_EQ(error.Path(), to);
        EXPECT_EQ(error.Reason(), "exists already");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(to));
    EXPECT_EQ(RawBytes(from), "x");
}

TEST_F(FileSystemTest, PathsOutsideTheDataDirectoryThrowAtTheCall) {
    // The last path enters a folder and climbs two levels, which ends one above the data
    // directory; a check of the prefix alone would let it through. Here the error comes from the
    // call itself, with no Await.
    for (const std::string& path : {InData("../elsewhere.txt"), std::string("/etc/hostname"),
                                    std::string("relative.txt"), InData("Progress/../../x")}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(static_cast<void>(FileSystem::FileExists(path)), Files::FileError);
        EXPECT_THROW(static_cast<void>(FileSystem::WriteAllTextAsync(path, "x")), Files::FileError);
    }
    EXPECT_TRUE(FileSystem::DirectoryExists(Eng::Application::PersistentDataPath()));
    EXPECT_EQ(Files::Path::Combine("/a/", "b", "c.txt"), "/a/b/c.txt");
}

}  // namespace
