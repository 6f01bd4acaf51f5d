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

    // Takes the text of the record at the call; a save asked for while another runs waits for it.
    Platform::Async::Task<> SaveAsync(std::shared_ptr<IGameProgress> progress) override;
    Platform::Async::Task<std::shared_ptr<IGameProgress>> LoadAsync() override;
    // Deletes the file and its backup, after any save still running; files set aside stay.
    Platform::Async::Task<> DeleteAsync() override;
    Platform::Async::Task<std::vector<std::string>> SetAsideAsync() override;

private:
    enum class ReadStatus { Missing, Unreadable, Read };

    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::shared_ptr<GameProgress> progress;
        std::string reason;
        std::string text;
    };

    Platform::Async::Task<> WriteAfter(Platform::Async::Task<> previous, std::string text);
    Platform::Async::Task<> DeleteAfter(Platform::Async::Task<> previous);
    Platform::Async::Task<std::vector<std::string>> SetAsideAfter(Platform::Async::Task<> previous);
    static std::vector<std::string> SetAsideBoth();
    Platform::Async::Task<std::shared_ptr<IGameProgress>> Load();
    Platform::Async::Task<ReadResult> Read(std::string path, std::shared_ptr<IGameProgress> fresh);

    static void Delete();
    // Moves the file to the first free name of <path>.unreadable, .unreadable.1, ... and returns that name.
    Platform::Async::Task<std::string> SetAside(std::string path, ReadResult read);
    static std::string MoveAside(const std::string& path);

    std::shared_ptr<Providers::IEmptyProgressProvider> _emptyProgressProvider;
    Platform::Async::Task<> _lastWrite;
};

}  // namespace Kavu::Brask::Application::Progresses::Storages
