/*
 * Checks what a hobo does on reaching the player: it enters the rival set, plays its presenter,
 * turns if the player is behind it, and then runs. The later steps wait on something the test
 * controls, either the presenter's completion source or StartAll and FinishAll on the animations,
 * so a test can stop between two steps and look at the log. Continuations have to run inside the
 * completing call, because the log is read straight after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "enemies/hobos/shared/reached/HoboReachedItems.h"
#include "persons/IPersonPresenter.h"
#include "tests/enemies/hobos/HoboRig.h"
#include "tests/support/AnimatorLog.h"
#include "tests/support/stubs/PersonStub.h"

namespace Kavu::Testing::Enemies::Hobos {
namespace {

namespace DI = Platform::DI;
namespace Reached = Persons::Enemies::Hobos::Shared::Reached;

class RecordingRouter : public virtual Brask::Core::Animations::IAnimatorRouter<HoboState>,
                        public virtual Platform::Engine::Managed {
public:
    using Interfaces = DI::List<Brask::Core::Animations::IAnimatorRouter<HoboState>>;
    void SetCurrentState(HoboState state) override {
        Record("Router", "SetCurrentState", {{"state", Platform::Text::EnumName(state)}});
    }
};

class RecordingPersonPresenter : public virtual Persons::IPersonPresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = DI::List<Persons::IPersonPresenter>;
    // The task stays open until the test completes the source, which holds the handler at this
    // step. One source serves each call, so a PlayAsync after completion would return a finished
    // task.
    Async::Task<> PlayAsync() override {
        Record("PersonPresenter", "PlayAsync");
        return played.GetTask();
    }
    Async::CompletionSource<> played;
};

// The hobo itself, with the player behind it or not.
class SelfHobo : public PersonStub {
public:
    // The answer comes from the flag alone; no distance is looked at.
    bool IsItBehindMe(const Brask::Gameplay::IHasDistance&) const override { return playerBehind; }
    bool playerBehind = false;
};

class HoboPlayerHandlerTest : public HoboRigFixture {
protected:
    void SetUp() override {
        HoboRigFixture::SetUp();
        Build([this](DI::ContainerBuilder& builder) {
            RegisterSlot<Persons::PathItems::IPerson>(builder);
            builder.Register<RecordingRouter>(DI::Lifetime::Singleton).AsInterfaces();
            builder.RegisterInstance<RecordingPersonPresenter>(presenter).AsInterfaces();
            builder.Register<Reached::Players::HoboPlayerHandler>(DI::Lifetime::Singleton).AsSelf();
        });
        // The slot is filled before the handler is resolved, so the handler is not created while
        // the slot is still empty.
        container->Resolve<Brask::Core::DI::Instances::IInstanceSetter<Persons::PathItems::IPerson>>()->Set(self);
        handler = container->Resolve<Reached::Players::HoboPlayerHandler>();
    }

    std::shared_ptr<RecordingPersonPresenter> presenter = std::make_shared<RecordingPersonPresenter>();
    std::shared_ptr<SelfHobo> self = std::make_shared<SelfHobo>();
    std::shared_ptr<Reached::Players::HoboPlayerHandler> handler;
};

TEST_F(HoboPlayerHandlerTest, AReachedPlayerAheadIsRunAtOnceTheHoboPlays) {
    const auto handled = handler->HandleAsync(player);
    ExpectSequence({AnimatorLogged("Router", "SetCurrentState", {{"state", "RivalSet"}}),
                    AnimatorLogged("PersonPresenter", "PlayAsync")});
    // The source is still open, so a run logged by now would mean the handler had not waited for
    // the presenter.
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Run"));
    presenter->played.TrySetResult();
    ExpectLogged(AnimatorLogged("AnimationPresenter", "Run", {{"immediate", "false"}}));
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Turn"));
    // The run has been asked for but has not started. StartAll is enough to complete the task: the
    // handler waits for the run to begin, not to end.
    EXPECT_FALSE(handled.IsCompleted());
    animations->StartAll();
    EXPECT_TRUE(handled.IsCompletedSuccessfully());
}

TEST_F(HoboPlayerHandlerTest, APlayerBehindIsFacedByATurnPlayedToItsEndBeforeTheRun) {
    self->playerBehind = true;
    const auto handled = handler->HandleAsync(player);
    presenter->played.TrySetResult();
    ExpectLogged(AnimatorLogged("AnimationPresenter", "Turn", {{"immediate", "false"}}));
    animations->StartAll();
    // A turn that has merely started does not release the run; it takes FinishAll.
    ExpectNotLogged(AnimatorLogged("AnimationPresenter", "Run"));
    animations->FinishAll();
    ExpectSequence({AnimatorLogged("AnimationPresenter", "Turn"), AnimatorLogged("AnimationPresenter", "Run")});
    animations->StartAll();
    EXPECT_TRUE(handled.IsCompletedSuccessfully());
}

TEST_F(HoboPlayerHandlerTest, AnyOtherReachedItemIsPassedAtOnce) {
    // Made directly, without the container, and given the same player: its task is already
    // complete on return.
    EXPECT_TRUE(Reached::Other::HoboEnemyOtherHandler().HandleAsync(player).IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Kavu::Testing::Enemies::Hobos
