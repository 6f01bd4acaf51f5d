/*
 * Lets a test play the animator's part: the code under test gives commands, and the test decides
 * when the resulting states start and finish. Each command is logged and gets a pair of pending
 * completion sources, kept in a list here and returned to the caller as its tasks. StartAll,
 * FinishAll and Dispose later walk that list and settle the pairs, which resumes the code awaiting
 * them.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation/IAnimatorStateTasks.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"

namespace Kavu::Testing {

// Records each command as `animator AnimationPresenter <command> immediate=<flag>` (and `hitPlace=<member>`) and hands
// back tasks that the test completes: StartAll() starts every state asked for so far, FinishAll() finishes them.
// Disposed with its scope, it cancels what is still pending, so that nothing suspended on it outlives the test.
class ScriptedAnimationPresenter : public virtual Brask::Core::Animations::Presenters::IAnimationPresenter,
                                   public virtual Platform::DI::IDisposable,
                                   public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Core::Animations::Presenters::IAnimationPresenter>;

    using Tasks = std::shared_ptr<Brask::Core::Animations::IAnimatorStateTasks<>>;
    using HitPlace = Brask::Gameplay::Items::Persons::Hits::HitPlace;

    Tasks Run(bool immediate) override { return Command("Run", immediate); }
    Tasks Fail(bool immediate) override { return Command("Fail", immediate); }
    Tasks Turn(bool immediate) override { return Command("Turn", immediate); }
    // Commands without an immediate parameter are logged as immediate=false, so their records have
    // the same shape as the others.
    Tasks Forward() override { return Command("Forward", false); }
    Tasks Kill(bool immediate) override { return Command("Kill", immediate); }
    Tasks Jump(bool immediate) override { return Command("Jump", immediate); }
    Tasks Fight() override { return Command("Fight", false); }
    Tasks Backward() override { return Command("Backward", false); }
    // Both Die overloads log the verb Die; the presence of the hitPlace field is what tells them
    // apart.
    Tasks Die(HitPlace hitPlace, bool immediate) override {
        return Command("Die", immediate, {{"hitPlace", Platform::Text::EnumName(hitPlace)}});
    }
    Tasks Die(bool immediate) override { return Command("Die", immediate); }
    Tasks HitReact(HitPlace hitPlace, bool immediate) override {
        return Command("HitReact", immediate, {{"hitPlace", Platform::Text::EnumName(hitPlace)}});
    }

    // Commands stay in the list once started, so a second call meets them again and the Try form
    // passes over them. A command given by code that resumes during the loop is not in the copied
    // list and stays pending until the next call.
    void StartAll() {
        for (auto& tasks : Commands()) {
            tasks->started.TrySetResult();
        }
    }
    // Settles the finish alone: a command that was never started keeps its start pending, so a
    // test that wants the natural order calls StartAll first.
    void FinishAll() {
        for (auto& tasks : Commands()) {
            tasks->finished.TrySetResult();
        }
    }

    // A command that was started but not finished keeps its completed start, and just its finish
    // is cancelled.
    void Dispose() override {
        for (auto& tasks : Commands()) {
            tasks->started.TrySetCanceled();
            tasks->finished.TrySetCanceled();
        }
    }

private:
    // The two sources are independent, and nothing here makes the finish wait for the start; the
    // order is up to the test.
    struct StateTasks : public Brask::Core::Animations::IAnimatorStateTasks<> {
        Platform::Async::CompletionSource<> started;
        Platform::Async::CompletionSource<> finished;

        Platform::Async::Task<> Started() const override { return started.GetTask(); }
        Platform::Async::Task<> Finished() const override { return finished.GetTask(); }
    };

    std::shared_ptr<StateTasks> Command(const std::string& command, bool immediate,
                                        Platform::Engine::LogFields fields = {}) {
        // Put in front of the caller's fields so that the order is the same for all commands: a
        // Die with a hit place reads immediate=true and then hitPlace.
        fields.insert(fields.begin(), {"immediate", immediate ? "true" : "false"});
        Platform::Engine::HeadlessEngine::Current().Record("animator", "AnimationPresenter", command,
                                                           std::move(fields));
        _commands.push_back(std::make_shared<StateTasks>());
        return _commands.back();
    }

    // A copy: completing a task resumes its awaiters inline, and they may give the next command.
    std::vector<std::shared_ptr<StateTasks>> Commands() const { return _commands; }

    // Shared with the callers, so a pair can still be settled here after the caller has dropped
    // its tasks, and awaited after this object is gone.
    std::vector<std::shared_ptr<StateTasks>> _commands;
};

}  // namespace Kavu::Testing
