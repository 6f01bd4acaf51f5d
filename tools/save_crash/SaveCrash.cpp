// Kills a process that saves the progress over and over, at random moments, and checks after every kill that the
// files on disk and the load are each exactly one of the saves written, never a mix, never older than the last
// save the process saw complete. Real time is the point here (the kill must land anywhere in the I/O), so this is
// a tool run by CI, not a test.
//
//   kavu_save_crash [--kills N] [--max-delay-us U] [--seed S]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "app/progresses/GameProgress.h"
#include "app/progresses/providers/IEmptyProgressProvider.h"
#include "app/progresses/storages/ProgressFile.h"
#include "app/progresses/storages/ProgressStorage.h"
#include "platform/engine/HeadlessEngine.h"

namespace {

namespace fs = std::filesystem;
namespace Eng = Kavu::Platform::Engine;
namespace Progresses = Kavu::Brask::Application::Progresses;
using Progresses::Storages::ProgressFile;
using Progresses::Storages::ProgressStorage;

struct Options {
    int kills = 400;
    int maxDelayUs = 8000;
    std::uint64_t seed = 1;
};

// Save number i: every member differs from save i - 1, so a file put together from two saves cannot pass for one.
std::shared_ptr<Progresses::GameProgress> Record(std::int64_t i) {
    const auto n = static_cast<std::int32_t>(i);
    auto upgrades = Progresses::Upgrades::UpgradeProgress(80 + n % 50, 33 + n % 7, 1 + n % 3);
    return std::make_shared<Progresses::GameProgress>(
        Progresses::Playthroughs::PlaythroughProgress(
            Kavu::Brask::Application::Episodes::Playthrough::Playthrough::None,
            Kavu::Brask::Application::Episodes::Playthrough::TeleportKind::None),
        upgrades, Progresses::Score::ScoreProgress(n), Progresses::Episodes::KeysProgress(n % 97),
        Progresses::Audio::AudioSettingsProgress(n % 101, 100 - n % 101));
}

struct FreshProvider : Progresses::Providers::IEmptyProgressProvider, Eng::Managed {
    std::shared_ptr<Progresses::IGameProgress> GetProgress() override { return Record(0); }
};

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Which save the file holds; nothing when it is absent. Throws when it is no save at all.
std::optional<std::int64_t> SaveIn(const fs::path& path) {
    if (!fs::exists(path)) {
        return std::nullopt;
    }
    const auto text = Bytes(path);
    const auto progress = ProgressFile::Read(text);
    if (ProgressFile::Write(*Record(progress->Score())) != text) {
        throw std::runtime_error(path.filename().string() + " is no save that was written: " + text);
    }
    return progress->Score();
}

// The child: saves first, first + 1, ... for ever, writing the number of each completed save to `acks`.
[[noreturn]] void SaveForEver(const fs::path& dataDir, std::int64_t first, int acks) {
    Eng::HeadlessEngine engine(Eng::EngineOptions{10000, 1, dataDir, false});
    const auto storage = std::make_shared<ProgressStorage>(std::make_shared<FreshProvider>());
    // Ready: the kill's random moment is counted from here, so it lands among the saves, not in the start.
    const std::int64_t ready = first - 1;
    if (::write(acks, &ready, sizeof ready) != static_cast<ssize_t>(sizeof ready)) {
        _exit(4);
    }
    for (std::int64_t i = first;; ++i) {
        auto save = storage->SaveAsync(Record(i));
        while (!save.IsCompleted()) {
            engine.Step();
        }
        if (!save.IsCompletedSuccessfully() || engine.ErrorLineCount() != 0) {
            _exit(3);
        }
        if (::write(acks, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
            _exit(4);
        }
    }
}

std::int64_t LastAcknowledged(int acks) {
    std::int64_t last = 0;
    std::int64_t value = 0;
    while (::read(acks, &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
        last = value;
    }
    return last;
}

// What the game loads, and how many error lines it wrote doing so.
std::pair<std::int64_t, int> LoadWithTheGame(const fs::path& dataDir) {
    Eng::HeadlessEngine engine(Eng::EngineOptions{10000, 1, dataDir, false});
    const auto storage = std::make_shared<ProgressStorage>(std::make_shared<FreshProvider>());
    auto load = storage->LoadAsync();
    while (!load.IsCompleted()) {
        engine.Step();
    }
    return {load.Result()->Score(), engine.ErrorLineCount()};
}

struct AfterKill {
    std::int64_t held = 0;
    bool betweenRenames = false;
};

// One kill; says which save the game loads afterwards.
AfterKill KillOnce(const fs::path& dataDir, std::int64_t next, int delayUs) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        SaveForEver(dataDir, next, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    std::int64_t ready = 0;
    if (::read(pipeFds[0], &ready, sizeof ready) != static_cast<ssize_t>(sizeof ready)) {
        throw std::runtime_error("the saving process did not start");
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const auto acknowledged = LastAcknowledged(pipeFds[0]);
    ::close(pipeFds[0]);
    if (!WIFSIGNALED(status)) {
        throw std::runtime_error("the saving process ended by itself, status " + std::to_string(status));
    }

    const auto folder = dataDir / ProgressStorage::DirectoryName;
    const auto main = SaveIn(folder / ProgressStorage::FileName);
    const auto backup = SaveIn(folder / (std::string(ProgressStorage::FileName) + ProgressStorage::BackupSuffix));
    if (main && backup && *backup != *main - 1) {
        throw std::runtime_error("the backup holds save " + std::to_string(*backup) + " beside save " +
                                 std::to_string(*main));
    }
    // A kill between the two renames leaves the backup alone, and the game loads it, saying so.
    const auto held = main ? *main : backup.value_or(0);
    const auto before = next - 1;
    if (held < std::max(acknowledged, before) || held > std::max(acknowledged, before) + 1) {
        throw std::runtime_error("the files hold save " + std::to_string(held) + " after save " +
                                 std::to_string(std::max(acknowledged, before)) + " had completed");
    }
    const auto [loaded, errorLines] = LoadWithTheGame(dataDir);
    if (loaded != held || errorLines != (main || !backup ? 0 : 1)) {
        throw std::runtime_error("the load gave save " + std::to_string(loaded) + " with " +
                                 std::to_string(errorLines) + " error lines where the files hold save " +
                                 std::to_string(held));
    }
    return {held, !main && backup};
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const auto value = std::stoll(argv[i + 1]);
        if (name == "--kills" && value > 0 && value <= 100000) {
            options.kills = static_cast<int>(value);
        } else if (name == "--max-delay-us" && value > 0 && value <= 1000000) {
            options.maxDelayUs = static_cast<int>(value);
        } else if (name == "--seed" && value >= 0) {
            options.seed = static_cast<std::uint64_t>(value);
        } else {
            throw std::invalid_argument("bad option " + name + " " + argv[i + 1]);
        }
    }
    if (argc % 2 == 0) {
        throw std::invalid_argument("an option lacks its value");
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path dataDir;
    try {
        const auto options = Parse(argc, argv);
        auto pattern = (fs::temp_directory_path() / "kavu-save-crash-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary directory");
        }
        dataDir = pattern;
        std::mt19937_64 random(options.seed);
        std::uniform_int_distribution<int> delay(0, options.maxDelayUs);
        std::int64_t next = 1;
        int leftovers = 0;
        int betweenRenames = 0;
        bool mainBefore = false;
        for (int kill = 1; kill <= options.kills; ++kill) {
            const auto after = KillOnce(dataDir, next, delay(random));
            next = after.held + 1;
            betweenRenames += mainBefore && after.betweenRenames ? 1 : 0;
            mainBefore = !after.betweenRenames && after.held > 0;
        }
        for (const auto& entry : fs::directory_iterator(dataDir / ProgressStorage::DirectoryName)) {
            leftovers += entry.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
        }
        std::cout << "save-crash: " << options.kills << " kills, " << (next - 1) << " saves on disk, " << leftovers
                  << " cut a save short (temporary file left), " << betweenRenames
                  << " between its two renames; every file and every load was one whole save\n";
        fs::remove_all(dataDir);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "save-crash: FAILED: " << error.what() << (dataDir.empty() ? "" : " (files kept in ")
                  << dataDir.string() << (dataDir.empty() ? "" : ")") << "\n";
        return 1;
    }
}
