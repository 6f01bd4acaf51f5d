#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/progresses/GameProgress.h"
#include "app/progresses/IGameProgress.h"
#include "app/progresses/providers/IEmptyProgressProvider.h"
#include "app/progresses/storages/IProgressStorage.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Progresses::Storages {

// The one file the game keeps. It is never written in place (a synced temporary file replaces it and the previous
// good file stays as the backup), saves run one at a time, and loading never strands the player: the main file,
// else the backup, else a fresh progress, with every unreadable file set aside rather than deleted.
class ProgressStorage : public virtual IProgressStorage, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IProgressStorage>;
    using Inject = Platform::DI::Args<std::shared_ptr<Providers::IEmptyProgressProvider>>;

    static constexpr const char* DirectoryName = "Progress";
    static constexpr const char* FileName = "progress.json";
    static constexpr const char* BackupSuffix = ".bak";
    static constexpr const char* UnreadableSuffix = ".unreadable";

    explicit ProgressStorage(std::shared_ptr<Providers::IEmptyProgressProvider> emptyProgressProvider);

    // Takes the text of the record at the call; a save asked for while another runs waits for it. A directory or
    // other non-regular entry at the file's or the backup's name is set aside first, with an error line, and a
    // main file that was not loaded (it could not be read, or the game could not use it) is never made the backup.
    Platform::Async::Task<> SaveAsync(std::shared_ptr<IGameProgress> progress) override;
    Platform::Async::Task<std::shared_ptr<IGameProgress>> LoadAsync() override;
    // Deletes the file and its backup, after any save still running; files set aside stay.
    Platform::Async::Task<> DeleteAsync() override;
    // Only content is set aside: a file that cannot be opened or read stays where it is. Every file passed over
    // gets one error line, a failure to set it aside included, and the load goes on.
    Platform::Async::Task<LoadedProgress> LoadFromAsync(ProgressSource first) override;
    Platform::Async::Task<std::vector<SetAsideFile>> SetAsideAsync(std::vector<ProgressSource> sources) override;

private:
    enum class ReadStatus { Missing, Failed, Unreadable, Read };

    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::shared_ptr<GameProgress> progress;
        std::string reason;
    };

    Platform::Async::Task<> WriteAfter(Platform::Async::Task<> previous, std::string text);
    Platform::Async::Task<> DeleteAfter(Platform::Async::Task<> previous);
    Platform::Async::Task<std::vector<SetAsideFile>> SetAsideAfter(Platform::Async::Task<> previous,
                                                                   std::vector<ProgressSource> sources);
    Platform::Async::Task<LoadedProgress> Load(ProgressSource first);
    static Platform::Async::Task<ReadResult> Read(std::string path);
    // "Progress file <name> unreadable (<reason>)" and what became of it, for the line that says what was loaded.
    static std::string PassOver(const std::string& path, const ReadResult& read);

    static void Delete();
    static void SetAsideNonFile(const std::string& path);
    // Moves the entry to the first free name of <path>.unreadable, .unreadable.1, ... and returns that name.
    static std::string MoveAside(const std::string& path);

    std::shared_ptr<Providers::IEmptyProgressProvider> _emptyProgressProvider;
    Platform::Async::Task<> _lastWrite;
    // False while the main file on disk is one the load passed over: a save then replaces it without keeping it.
    bool _mainFileIsGood = true;
};

}  // namespace Kavu::Brask::Application::Progresses::Storages
