#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    for (const auto& record : Engine().Events().Records()) {
        EXPECT_EQ(record.Text().find("Jürgen"), std::string::npos) << record.Text();
    }

    FileSystem::DeleteFile(file);
    EXPECT_FALSE(FileSystem::FileExists(file));
    FileSystem::DeleteFile(file);
}

TEST_F(FileSystemTest, ReadDropsAByteOrderMarkAndFaultsForAMissingFile) {
    const auto file = InData("marked.txt");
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
    EXPECT_FALSE(FileSystem::FileExists(backup));

    Await(FileSystem::ReplaceAllTextAsync(file, "second", backup));
    EXPECT_EQ(RawBytes(file), "second");
    EXPECT_EQ(RawBytes(backup), "first");
    EXPECT_TRUE(Temporaries().empty());

    FileSystem::SetFailBeforeRename(true);
    auto interrupted = FileSystem::ReplaceAllTextAsync(file, "third", backup);
    EXPECT_THROW(Await(interrupted), Files::FileError);
    EXPECT_EQ(RawBytes(file), "second");
    EXPECT_EQ(RawBytes(backup), "first");
    EXPECT_EQ(Temporaries(), std::vector<std::string>{"third"}) << "what a save cut short there leaves";

    FileSystem::SetFailBeforeRename(false);
    Await(FileSystem::ReplaceAllTextAsync(file, "fourth", backup));
    EXPECT_EQ(RawBytes(file), "fourth");
    EXPECT_EQ(RawBytes(backup), "second");
}

TEST_F(FileSystemTest, PathsOutsideTheDataDirectoryThrowAtTheCall) {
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
