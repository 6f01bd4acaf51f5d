/*
 * Runs the ordinary and the tutorial input handler against the real launcher, with the sound and
 * the tutorial managers replaced by recorders. A test starts a bar through AwaitUserInputAsync,
 * lets time pass, taps through Handle and reads the judgement from the returned task. The
 * recorders write to one shared log, so a single comparison covers both what was called and in
 * which order. They finish at once, so no frame is needed between the tap and the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"
#include "tests/timing/PendulumScopeFixture.h"
#include "timing/input/actions/TutorialUserInputHandler.h"
#include "timing/input/actions/UserInputHandler.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;
namespace Input = Kavu::Brask::Gameplay::Timings::Input;
namespace Pendulum = Kavu::Brask::Gameplay::Timings::Pendulum;
namespace Presenters = Kavu::Brask::Gameplay::Tutorials::Presenters;
namespace Managers = Kavu::Brask::Gameplay::Tutorials::Managers;
using Kavu::Platform::Text::EnumName;
using Pendulum::PendulumKind;
using Pendulum::PendulumMode;
using Pendulum::Timings::Timing;

using Log = std::vector<std::string>;

// Writes to the fixture's log by reference, so the log has to outlive it.
class RecordingSound : public virtual Input::Controllers::IUserInputSoundController, public virtual Eng::Managed {
public:
    explicit RecordingSound(Log& log) : _log(log) {}
    // A bad tap on a hidden bar is logged as "Sound(Bad, hidden)". The completed task lets the
    // handler go on without waiting for a clip.
    Async::Task<> PlaySoundAsync(Timing timing, bool hidePendulum) override {
        _log.push_back("Sound(" + EnumName(timing) + (hidePendulum ? ", hidden)" : ", shown)"));
        return Async::CompletedTask();
    }

private:
    Log& _log;
};

// Implements both presenter interfaces so that one class can stand on either side: alone as the
// tutorial's presenter or in the slow-motion list. The methods do nothing, as the tests identify a
// presenter by its name.
class NamedPresenter : public virtual Presenters::ITutorialPresenter,
                       public virtual Presenters::ISlowMotionPresenter,
                       public virtual Eng::Managed {
public:
    explicit NamedPresenter(std::string name) : name(std::move(name)) {}
    void Show() override {}
    void WhilePerfect() override {}
    void Hide() override {}
    void SlowMotion(std::int32_t) override {}
    void FinishSlowMotion() override {}

    std::string name;
};

// Records each manager it creates and whether the bar was running when its sequence began.
class RecordingManagerFactory : public virtual Managers::ITutorialManagerFactory, public virtual Eng::Managed {
public:
    // Keeps a reference to the factory that made it, for the log and the launcher, so the factory
    // must outlive it.
    class Manager : public virtual Managers::ITutorialManager, public virtual Eng::Managed {
    public:
        Manager(RecordingManagerFactory& factory, std::string presenter) : _factory(factory), _presenter(presenter) {}
        // Logs the presenter, the list and the bar's state at the moment of the call, which is how
        // the tests see that the bar is started before the tutorial. With one entry the line reads
        // "Tutorial(trap hints, [hobo;], bar running)".
        Async::Task<> TryShowTutorialAsync(
            std::vector<std::shared_ptr<Presenters::ISlowMotionPresenter>> list) override {
            std::string names;
            for (const auto& presenter : list) {
                // The cast has to be dynamic because the interface is a virtual base, from which
                // static_cast cannot go down. As a reference cast it throws std::bad_cast for a
                // presenter of another class.
                names += dynamic_cast<NamedPresenter&>(*presenter).name + ";";
            }
            _factory.log.push_back("Tutorial(" + _presenter + ", [" + names + "], bar " +
                                   (_factory.launcher->IsStarted() ? "running)" : "idle)"));
            return Async::CompletedTask();
        }

    private:
        RecordingManagerFactory& _factory;
        std::string _presenter;
    };

    RecordingManagerFactory(Log& log, std::shared_ptr<Pendulum::Launchers::IPendulumLauncher> launcher)
        : log(log), launcher(std::move(launcher)) {}
    std::shared_ptr<Managers::ITutorialManager> Create(std::shared_ptr<Presenters::ITutorialPresenter> p) override {
        return std::make_shared<Manager>(*this, dynamic_cast<NamedPresenter&>(*p).name);
    }

    Log& log;
    std::shared_ptr<Pendulum::Launchers::IPendulumLauncher> launcher;
};

class UserInputHandlerTest : public Kavu::Testing::PendulumScopeFixture {
protected:
    // The launcher comes from the container the base has just built, and the factory needs it in
    // order to report the bar's state.
    void SetUp() override {
        PendulumScopeFixture::SetUp();
        launcher = container->Resolve<Pendulum::Launchers::IPendulumLauncher>();
        sound = std::make_shared<RecordingSound>(log);
        factory = std::make_shared<RecordingManagerFactory>(log, launcher);
    }
    // The factory also holds the launcher, so both let go before the base disposes the container.
    void TearDown() override {
        factory.reset();
        launcher.reset();
        PendulumScopeFixture::TearDown();
    }

    // Returns a fresh handler on the shared launcher and sound. The tutorial form also gets the
    // recording factory and "trap hints" as its own presenter.
    std::shared_ptr<Input::IUserInputHandler> Make(bool tutorial) {
        if (tutorial) {
            return std::make_shared<Input::Actions::TutorialUserInputHandler>(launcher, factory, own, sound);
        }
        return std::make_shared<Input::Actions::UserInputHandler>(launcher, sound);
    }

    Log log;
    std::shared_ptr<Pendulum::Launchers::IPendulumLauncher> launcher;
    std::shared_ptr<RecordingSound> sound;
    std::shared_ptr<RecordingManagerFactory> factory;
    std::shared_ptr<NamedPresenter> own = std::make_shared<NamedPresenter>("trap hints");
    std::shared_ptr<NamedPresenter> prop = std::make_shared<NamedPresenter>("prop hints");
    std::shared_ptr<NamedPresenter> hobo = std::make_shared<NamedPresenter>("hobo");
};

TEST_F(UserInputHandlerTest, EachFormRunsItsBarTheTapStopsItAndTheJudgementIsReturnedAfterItsSound) {
    struct Case {
        bool tutorial;
        bool onItem;
        PendulumMode mode;
        Log expected;
    };
    // Waiting on an item gives an invisible bar, and waiting on screen a visible one; the sound is
    // told the same as hidden or shown. With the tutorial handler, the item's presenter replaces
    // the handler's own and the list is empty, while on screen the handler's own presenter is used
    // and the list is passed on. The ordinary handler ignores the presenters, so its log has just
    // the sound.
    const Case cases[] = {
        {.tutorial = false, .onItem = true, .mode = PendulumMode::Invisible, .expected = {"Sound(Bad, hidden)"}},
        {.tutorial = false, .onItem = false, .mode = PendulumMode::Visible, .expected = {"Sound(Bad, shown)"}},
        {.tutorial = true,
         .onItem = true,
         .mode = PendulumMode::Invisible,
         .expected = {"Tutorial(prop hints, [], bar running)", "Sound(Bad, hidden)"}},
        {.tutorial = true,
         .onItem = false,
         .mode = PendulumMode::Visible,
         .expected = {"Tutorial(trap hints, [hobo;], bar running)", "Sound(Bad, shown)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tutorial ? "tutorial" : "ordinary") + (c.onItem ? " on an item" : " on screen"));
        // The log is shared by all cases, so each starts from an empty one.
        log.clear();
        const auto handler = Make(c.tutorial);
        auto result = c.onItem ? handler->AwaitUserInputAsync(PendulumKind::Bad40Normal80Perfect1000, prop)
                               : handler->AwaitUserInputAsync(
                                     PendulumKind::Bad40Normal80Perfect1000,
                                     std::vector<std::shared_ptr<Presenters::ISlowMotionPresenter>>{hobo});
        // Read before the tap, while the bar is still running.
        EXPECT_EQ(launcher->Mode(), c.mode);
        RunFor(100);
        handler->Handle();
        // No frame has run since the tap, so the result must be ready when Handle returns. It is
        // an ASSERT because the next line reads the result.
        ASSERT_TRUE(result.IsCompleted());
        EXPECT_EQ(result.Result(), Timing::Bad);
        EXPECT_FALSE(launcher->IsStarted());
        EXPECT_EQ(log, c.expected);
    }
}

// Covers a tap before the bar starts and a second tap after it has stopped. Of the three taps just
// the middle one stops a bar, so stops ends at 1, and neither stray tap throws or alters the
// judgement.
TEST_F(UserInputHandlerTest, ATapOutsideABarChangesNothing) {
    for (const bool tutorial : {false, true}) {
        const auto handler = Make(tutorial);
        int stops = 0;
        const auto id = launcher->Stopped().Subscribe([&stops](Timing) { ++stops; });
        handler->Handle();
        auto result = handler->AwaitUserInputAsync(PendulumKind::Perfect1500, prop);
        RunFor(300);
        handler->Handle();
        handler->Handle();
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(result.Result(), Timing::Perfect) << "a one-zone bar judges every tap perfect";
        // The launcher lives on through the next pass while stops does not, so a listener left
        // behind would write to a dead local.
        launcher->Stopped().Unsubscribe(id);
    }
}

}  // namespace
