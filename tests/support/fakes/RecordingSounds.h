/*
 * Replaces sound output with log records on the current HeadlessEngine. The first fake just notes
 * that sounds were stopped; the second also hands out tasks that stay pending, which lets a test
 * hold the code under test at an awaited sound. A play adds a completion source to a list, and the
 * test or the disposal of the scope later settles the whole list.
 */
#pragma once

#include <vector>

#include "app/audio/controllers/IAudioController.h"
#include "persons/IAnimationSoundController.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"

namespace Kavu::Testing {

// Records `animator AnimationSound Stop`.
class RecordingAnimationSoundController : public virtual Brask::Gameplay::Items::Persons::IAnimationSoundController,
                                          public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Gameplay::Items::Persons::IAnimationSoundController>;

    void Stop() override { Platform::Engine::HeadlessEngine::Current().Record("animator", "AnimationSound", "Stop"); }
    bool Enabled() const override { return _enabled; }
    // Changing the flag leaves no record, and Stop is logged whether the flag is set or not.
    void SetEnabled(bool value) override { _enabled = value; }

private:
    bool _enabled = true;
};

// Records `animator AudioController PlayAsync kind=<member> loop=<flag>` and `... Stop`; each play's task stays
// pending until the test ends it (FinishAll, FailAll). Disposed with its scope, it cancels what is still pending.
template <class TSoundKind>
class RecordingAudioController : public virtual Brask::Application::Audio::Controllers::IAudioController<TSoundKind>,
                                 public virtual Platform::DI::IDisposable,
                                 public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Application::Audio::Controllers::IAudioController<TSoundKind>,
                                          Platform::DI::IDisposable>;

    Platform::Async::Task<> PlayAsync(TSoundKind kind, bool loop) override {
        Platform::Engine::HeadlessEngine::Current().Record(
            "animator", "AudioController", "PlayAsync",
            {{"kind", Platform::Text::EnumName(kind)}, {"loop", loop ? "true" : "false"}});
        // A play gets its own source even when the same kind is already playing, so two plays are
        // two separate tasks.
        _plays.emplace_back();
        return _plays.back().GetTask();
    }
    // Stop is logged and no more: plays handed out earlier stay pending, so it does not release
    // code that awaits them.
    void Stop() override { Platform::Engine::HeadlessEngine::Current().Record("animator", "AudioController", "Stop"); }

    void FailAll(const std::exception_ptr& error) {
        for (auto& play : Plays()) {
            // Settled plays stay in the list, so a later FailAll or Dispose meets them again;
            // hence the Try form, here and in Dispose.
            play.TrySetException(error);
        }
    }
    void Dispose() override {
        for (auto& play : Plays()) {
            play.TrySetCanceled();
        }
    }

private:
    // A copy: completing a play resumes its awaiters inline.
    std::vector<Platform::Async::CompletionSource<>> Plays() const { return _plays; }

    // Copies of an entry must share its state, because Plays() hands out copies and those are what
    // gets settled.
    std::vector<Platform::Async::CompletionSource<>> _plays;
};

}  // namespace Kavu::Testing
