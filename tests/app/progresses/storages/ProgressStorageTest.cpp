/*
 * Checks how progress survives on disk, by saving, loading, deleting and setting files aside in a
 * folder under the fixture's data directory. A save writes a temporary file that is renamed into
 * place, and the good main file it replaces becomes progress.json.bak. A load tries the main file,
 * then the backup, then a fresh progress from the provider. The tests build a state with Save or
 * Put, turn on failures through FileSystem where needed, and compare bytes, scores and error
 * lines. Order matters: a backup exists only after a second save, so saving 10 and then 20 leaves
 * 20 in the main file and 10 in the backup.
 */
#include "app/progresses/storages/ProgressStorage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/progresses/GameProgress.h"
#include "app/progresses/providers/IEmptyProgressProvider.h"
#include "app/progresses/storages/ProgressFile.h"
#include "platform/files/FileError.h"
#include "platform/files/FileSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Progresses = Kavu::Brask::Application::Progresses;
namespace fs = std::filesystem;
using Progresses::GameProgress;
using Progresses::IGameProgress;
using Progresses::Storages::ProgressFile;
using Progresses::Storages::ProgressStorage;

// Builds a new object on each call, so a test that changes the score of one progress does not
// alter what a later call or the provider returns.
std::shared_ptr<GameProgress> Fresh() {
    return std::make_shared<GameProgress>(
        *Progresses::Playthroughs::PlaythroughProgress::Empty(), Progresses::Upgrades::UpgradeProgress(80, 33, 1),
        *Progresses::Score::ScoreProgress::Empty(), *Progresses::Episodes::KeysProgress::Empty(),
        *Progresses::Audio::AudioSettingsProgress::Empty());
}

struct FreshProvider : Progresses::Providers::IEmptyProgressProvider, Kavu::Platform::Engine::Managed {
    std::shared_ptr<IGameProgress> GetProgress() override { return Fresh(); }
};

// Scores in these tests act as labels: the number read back tells which save a file came from.
std::shared_ptr<GameProgress> WithScore(int score) {
    auto progress = Fresh();
    progress->ScoreProgress()->SetScore(score);
    return progress;
}

class ProgressStorageTest : public Kavu::Testing::EngineFixture {
protected:
    fs::path Folder() const { return DataDir() / "Progress"; }
    fs::path MainFile() const { return Folder() / "progress.json"; }
    fs::path Named(const std::string& name) const { return Folder() / name; }

    // Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
    // empty string, not an error.
    static std::string Bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Writes behind the storage's back, creating the folder if no save has done so yet. The
    // temporary stream closes at the end of the statement, so the bytes are on file before the
    // next load.
    static void Put(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::shared_ptr<IGameProgress> Load() { return Await(_storage->LoadAsync()); }
    // Await rethrows a failed save, which is what lets tests catch FileError around this call.
    void Save(const std::shared_ptr<IGameProgress>& progress) { Await(_storage->SaveAsync(progress)); }

    // The test framework makes a new fixture object for each test, so whatever the storage
    // remembers from a load does not carry over to the next test.
    std::shared_ptr<ProgressStorage> _storage = std::make_shared<ProgressStorage>(std::make_shared<FreshProvider>());
};

TEST_F(ProgressStorageTest, FreshSaveWritesTheGoldenTextAndReloadingSavesTheSameBytes) {
    EXPECT_EQ(Load()->Score(), 0) << "no file is a fresh progress";
    Save(Fresh());
    const auto text = Bytes(MainFile());
    EXPECT_EQ(text, ProgressFile::Write(*Fresh()));
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // "starts with". Bytes placed before the brace would give npos.
    EXPECT_EQ(text.rfind("{\"AudioSettingsProgress\":{\"MusicVolume\":100,", 0), 0u) << "no byte-order mark";

    // This second save turns the first file into the backup, so both names must now hold the same
    // text.
    Save(Load());
    EXPECT_EQ(Bytes(MainFile()), text);
    EXPECT_EQ(Bytes(Named("progress.json.bak")), text);
}

// The temporary file is already written when the failure strikes, so the main file must still hold
// the bytes of the earlier save.
TEST_F(ProgressStorageTest, ASaveInterruptedBeforeTheRenameLeavesThePreviousFileLoadable) {
    Save(WithScore(100));
    const auto before = Bytes(MainFile());
    Kavu::Platform::Files::FileSystem::SetFailBeforeRename(true);
    EXPECT_THROW(Save(WithScore(200)), Kavu::Platform::Files::FileError);
    // The switch is global to FileSystem, so it has to be off again before the save of 300 below
    // can succeed.
    Kavu::Platform::Files::FileSystem::SetFailBeforeRename(false);

    EXPECT_EQ(Bytes(MainFile()), before);
    EXPECT_EQ(Load()->Score(), 100);
    Save(WithScore(300));
    EXPECT_EQ(Load()->Score(), 300) << "a later save replaces the leftover temporary file";
}

// A save must capture the progress when it is called, not when its turn to write comes. The same
// object is changed after each call: the first save must write 1, the second 2, and the later
// value 3 must reach no file.
TEST_F(ProgressStorageTest, SavesRunOneAtATimeEachWritingTheRecordOfItsOwnCall) {
    const auto progress = WithScore(1);
    auto first = _storage->SaveAsync(progress);
    progress->ScoreProgress()->SetScore(2);
    auto second = _storage->SaveAsync(progress);
    progress->ScoreProgress()->SetScore(3);
    EXPECT_FALSE(second.IsCompleted());
    // Only the second save is awaited. The first must be finished by then, because saves take
    // turns in call order.
    Await(second);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(Load()->Score(), 2);
    // The second save made the first one's file the backup, so the value 1 shows that the first
    // did not pick up the later change.
    EXPECT_EQ(ProgressFile::Read(Bytes(Named("progress.json.bak")))->Score(), 1);
}

TEST_F(ProgressStorageTest, ATruncatedMainFileWithAGoodBackupLoadsTheBackup) {
    Save(WithScore(10));
    Save(WithScore(20));
    // The 57 bytes end just after a complete key, so the parser stops at column 58 still wanting
    // the colon. Changing the order or length of the leading fields would change the message
    // expected below.
    const auto truncated = Bytes(MainFile()).substr(0, 57);
    Put(MainFile(), truncated);

    EXPECT_EQ(Load()->Score(), 10);
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_EQ(ErrorLines()[0],
              "Progress file progress.json unreadable (not valid JSON: [json.exception.parse_error.101] parse error "
              "at line 1, column 58: syntax error while parsing object separator - unexpected end of input; expected "
              "':'); set aside as progress.json.unreadable; loaded the backup");
    ExpectErrorLine("Progress file progress.json unreadable");
    EXPECT_EQ(Bytes(Named("progress.json.unreadable")), truncated);
    // Loading from the backup does not put a main file back; the name stays free until the next
    // save.
    EXPECT_FALSE(fs::exists(MainFile()));

    Save(WithScore(30));
    EXPECT_EQ(Load()->Score(), 30);
}

TEST_F(ProgressStorageTest, ATruncatedFileWithoutBackupLoadsAFreshProgressAndIsSetAside) {
    // The text breaks off inside a key, and no backup exists to fall back on.
    const std::string truncated = "{\"AudioSettingsProgress\":{\"MusicVol";
    Put(MainFile(), truncated);

    const auto loaded = Load();
    EXPECT_EQ(ProgressFile::Write(*loaded), ProgressFile::Write(*Fresh()));
    ASSERT_EQ(ErrorLines().size(), 1u);
    const auto line = ErrorLines()[0];
    // Only the start and the end of the line are checked, which leaves the parser's own wording in
    // the middle open.
    EXPECT_EQ(line.rfind("Progress file progress.json unreadable (not valid JSON: ", 0), 0u) << line;
    EXPECT_NE(line.find("); set aside as progress.json.unreadable; loaded a fresh progress"), std::string::npos)
        << line;
    ExpectErrorLine("Progress file progress.json unreadable");
    EXPECT_EQ(Bytes(Named("progress.json.unreadable")), truncated);
    EXPECT_FALSE(fs::exists(MainFile()));

    // A second bad file meets a name that is already taken, so it must get the suffix .1 and not
    // overwrite the first.
    Put(MainFile(), "{");
    Load();
    ExpectErrorLine("; set aside as progress.json.unreadable.1; loaded a fresh progress");
    EXPECT_EQ(Bytes(Named("progress.json.unreadable.1")), "{");
    EXPECT_EQ(Bytes(Named("progress.json.unreadable")), truncated) << "an earlier file set aside is kept";
}

// Unlike an unreadable file, a missing one leaves nothing to set aside, so the line names only the
// backup as the source.
TEST_F(ProgressStorageTest, AMissingMainFileLoadsTheBackupAndSaysSo) {
    Save(WithScore(10));
    Save(WithScore(20));
    fs::remove(MainFile());
    EXPECT_EQ(Load()->Score(), 10);
    ExpectErrorLine("Progress file progress.json missing; loaded the backup");
}

TEST_F(ProgressStorageTest, BothFilesUnreadableLoadAFreshProgressWithALineForEach) {
    // An empty array is valid JSON, so this reaches the check for an object and not the parse
    // error.
    Put(MainFile(), "[]");
    auto halfScore = ProgressFile::Write(*WithScore(7));
    // The 9 characters replaced are the quoted key, the colon and the digit 7. The result still
    // parses, but 1.5 is not an integer.
    halfScore.replace(halfScore.find("\"Score\":7"), 9, "\"Score\":1.5");
    Put(Named("progress.json.bak"), halfScore);
    EXPECT_EQ(Load()->Score(), 0);
    ExpectErrorLine(
        "Progress file progress.json unreadable (not a JSON object); set aside as progress.json.unreadable; loaded "
        "a fresh progress");
    ExpectErrorLine(
        "Progress file progress.json.bak unreadable (ScoreProgress.Score is not an integer); set aside as "
        "progress.json.bak.unreadable; loaded a fresh progress");
}

// These texts are all valid JSON and fail only on content: a section left out or a number outside
// its range.
TEST_F(ProgressStorageTest, AMainFileTheGameCouldNotHaveSavedLoadsTheBackupAndNeverTakesItsPlace) {
    struct Case {
        std::string text;
        std::string reason;
    };
    const auto good = ProgressFile::Write(*WithScore(20));
    // The text to replace must occur in the good file. Otherwise find gives npos and replace
    // throws, so a case that no longer matches the format stops the test instead of passing
    // unchanged text.
    const auto with = [&good](const std::string& from, const std::string& to) {
        auto text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const Case cases[] = {
        {.text = "{}", .reason = "AudioSettingsProgress is missing"},
        {.text = with(R"("KeysProgress":{"SavedKeys":0},)", ""), .reason = "KeysProgress is missing"},
        {.text = with(R"({"Score":20})", R"({"Score":-1})"), .reason = "Score is out of range (-1; 0 to 2147483647)"},
        {.text = with(R"("MusicVolume":100)", R"("MusicVolume":999)"),
         .reason = "MusicVolume is out of range (999; 0 to 100)"},
        {.text = with(R"("TeleportKind":0)", R"("TeleportKind":7)"),
         .reason = "TeleportKind is out of range (7; 0 to 2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without an empty folder, the file set aside by the previous case would push this one to
        // the suffix .1.
        fs::remove_all(Folder());
        Save(WithScore(10));
        Save(WithScore(20));
        Put(MainFile(), c.text);

        EXPECT_EQ(Load()->Score(), 10);
        ExpectErrorLine("Progress file progress.json unreadable (" + c.reason +
                        "); set aside as progress.json.unreadable; loaded the backup");
        EXPECT_EQ(Bytes(Named("progress.json.unreadable")), c.text);
        // The load moved the bad main file away, so this save has nothing to turn into a backup
        // and the score 10 must remain there.
        Save(WithScore(11));
        EXPECT_EQ(ProgressFile::Read(Bytes(Named("progress.json.bak")))->Score(), 10) << "the good backup stays";
    }
}

TEST_F(ProgressStorageTest, DeleteRemovesTheFileAndItsBackupAfterARunningSaveAndKeepsWhatWasSetAside) {
    // Deleting when nothing has been saved must complete without an error.
    Await(_storage->DeleteAsync());
    Save(WithScore(1));
    Put(Named("progress.json.unreadable"), "x");
    auto save = _storage->SaveAsync(WithScore(2));
    // Started while the save of 2 is still pending. If deletion did not wait its turn, that save
    // could put the files back afterwards.
    auto deletion = _storage->DeleteAsync();
    Await(deletion);
    EXPECT_TRUE(save.IsCompletedSuccessfully());
    EXPECT_FALSE(fs::exists(MainFile()));
    EXPECT_FALSE(fs::exists(Named("progress.json.bak")));
    EXPECT_TRUE(fs::exists(Named("progress.json.unreadable")));
    EXPECT_TRUE(fs::exists(Folder()));
    EXPECT_EQ(Load()->Score(), 0);
}

// A name counts as taken whatever sits there. A directory holds the plain name and a pipe holds
// .1, so the bad file must go to .2 and leave both alone.
TEST_F(ProgressStorageTest, ATakenUnreadableNameGivesTheNextFreeOne) {
    fs::create_directories(Named("progress.json.unreadable") / "inside");
    ASSERT_EQ(::mkfifo(Named("progress.json.unreadable.1").c_str(), 0644), 0);
    Put(MainFile(), "{");
    EXPECT_EQ(Load()->Score(), 0);
    ExpectErrorLine("; set aside as progress.json.unreadable.2; loaded a fresh progress");
    EXPECT_EQ(Bytes(Named("progress.json.unreadable.2")), "{");
    EXPECT_TRUE(fs::is_directory(Named("progress.json.unreadable") / "inside"));
}

// Entries that are not regular files must be moved out of the way at either name, and the save
// must still succeed.
TEST_F(ProgressStorageTest, ASaveSetsAsideWhatIsNoFileAtEitherNameAndNeverMakesADirectoryTheBackup) {
    struct Case {
        const char* name;
        bool atBackup;
        // A plain function pointer is enough because the lambdas capture nothing. They return
        // void, as ASSERT_EQ needs inside a function, and a failed assertion there leaves only the
        // lambda.
        void (*make)(const fs::path& path);
    };
    const Case cases[] = {
        {.name = "a directory at the main name",
         .atBackup = false,
         .make = [](const fs::path& path) { fs::create_directories(path / "inside"); }},
        {.name = "a pipe at the main name",
         .atBackup = false,
         .make = [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {.name = "a directory at the backup name",
         .atBackup = true,
         .make = [](const fs::path& path) { fs::create_directories(path / "inside"); }},
        {.name = "a dangling link at the backup name",
         .atBackup = true,
         .make = [](const fs::path& path) { fs::create_symlink(path.string() + ".gone", path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        // The backup name matters only when there is a main file to move to it, so these cases
        // save 10 first. The save of 20 must then clear the name and still make 10 the backup.
        if (c.atBackup) {
            Save(WithScore(10));
        }
        const auto taken = c.atBackup ? Named("progress.json.bak") : MainFile();
        c.make(taken);
        Save(WithScore(20));
        const auto name = taken.filename().string();
        ExpectErrorLine("Progress file " + name + " is not a regular file; set aside as " + name + ".unreadable");
        // symlink_status looks at the entry itself, so the dangling link is judged as a link and
        // not by its absent target.
        EXPECT_NE(fs::symlink_status(Named(name + ".unreadable")).type(), fs::file_type::regular);
        EXPECT_EQ(Load()->Score(), 20);
        if (c.atBackup) {
            EXPECT_EQ(ProgressFile::Read(Bytes(Named("progress.json.bak")))->Score(), 10);
        } else {
            // What stood at the main name was no progress file, so it must not turn up as the
            // backup.
            EXPECT_FALSE(fs::exists(Named("progress.json.bak")));
        }
        Save(WithScore(30));
        EXPECT_EQ(ProgressFile::Read(Bytes(Named("progress.json.bak")))->Score(), 20)
            << "the next save is an ordinary one";
    }
}

TEST_F(ProgressStorageTest, ADirectoryThatCannotBeSetAsideFailsTheSaveNamingIt) {
    fs::create_directories(MainFile() / "inside");
    Kavu::Platform::Files::FileSystem::SetReadOnly(true);
    // A try block is used because the path and reason inside the error are checked as well as its
    // type.
    try {
        Save(WithScore(1));
        ADD_FAILURE() << "no error";
    } catch (const Kavu::Platform::Files::FileError& error) {
        EXPECT_EQ(error.Path(), MainFile().string());
        EXPECT_EQ(error.Reason(), "not a regular file, and it cannot be set aside: Read-only file system");
    }
    EXPECT_TRUE(fs::is_directory(MainFile() / "inside"));
}

// A read error says nothing about the content, so the file stays where it is, but the storage must
// remember that the load skipped it.
TEST_F(ProgressStorageTest, AMainFileTheLoadPassedOverIsNeverMadeTheBackup) {
    Save(WithScore(10));
    Save(WithScore(20));
    Kavu::Platform::Files::FileSystem::SetFailReads(MainFile().string());
    EXPECT_EQ(Load()->Score(), 10);
    ExpectErrorLine("Progress file progress.json unreadable (Input/output error); loaded the backup");
    EXPECT_TRUE(fs::exists(MainFile())) << "a file that could not be read is not set aside";
    Kavu::Platform::Files::FileSystem::SetFailReads("");

    // Reads work again and the main file still holds a valid 20, so its content gives no cause to
    // refuse it. Only the outcome of the earlier load keeps it from replacing the backup of 10.
    Save(WithScore(30));
    EXPECT_EQ(Load()->Score(), 30);
    EXPECT_EQ(ProgressFile::Read(Bytes(Named("progress.json.bak")))->Score(), 10)
        << "the last good file stays the backup";
}

// Asks for each source by itself. Such a load must not move files; that happens only through
// SetAsideAsync, for the sources it is given.
TEST_F(ProgressStorageTest, TheStartUpsCandidatesComeInOrderAndOnlyTheNamedOnesAreSetAside) {
    using Progresses::Storages::ProgressSource;
    Save(WithScore(10));
    Save(WithScore(20));
    const auto fromMain = Await(_storage->LoadFromAsync(ProgressSource::MainFile));
    EXPECT_EQ(fromMain.source, ProgressSource::MainFile);
    EXPECT_EQ(fromMain.progress->Score(), 20);
    const auto fromBackup = Await(_storage->LoadFromAsync(ProgressSource::Backup));
    EXPECT_EQ(fromBackup.source, ProgressSource::Backup);
    EXPECT_EQ(fromBackup.progress->Score(), 10);
    const auto fresh = Await(_storage->LoadFromAsync(ProgressSource::Fresh));
    EXPECT_EQ(fresh.source, ProgressSource::Fresh);
    EXPECT_EQ(fresh.progress->Score(), 0);
    EXPECT_EQ(Bytes(MainFile()), ProgressFile::Write(*WithScore(20))) << "no load touched the files";

    const auto files = Await(_storage->SetAsideAsync({ProgressSource::MainFile}));
    ASSERT_EQ(files.size(), 1U);
    EXPECT_EQ(files[0].name, "progress.json");
    EXPECT_EQ(files[0].newName, "progress.json.unreadable");
    EXPECT_EQ(ProgressFile::Read(Bytes(Named("progress.json.unreadable")))->Score(), 20);
    EXPECT_EQ(ProgressFile::Read(Bytes(Named("progress.json.bak")))->Score(), 10);

    Kavu::Platform::Files::FileSystem::SetReadOnly(true);
    // Fresh has no file behind it, so two sources give one entry. A refused move is reported in
    // that entry's failure text with an empty new name, whereas a save that cannot set a directory
    // aside throws.
    const auto refused = Await(_storage->SetAsideAsync({ProgressSource::Backup, ProgressSource::Fresh}));
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_EQ(refused[0].name, "progress.json.bak");
    EXPECT_EQ(refused[0].newName, "");
    EXPECT_EQ(refused[0].failure, "Read-only file system");
}

}  // namespace
