/*
 * Checks how a tap travels from a button or a collider, through an input controller and its
 * subscriber, to the registered handler. The canvas half resolves its subscriber and gate from a
 * scope, and taps pass once a handler is registered and the gate is open. The item half builds its
 * subscriber by hand on the controller, has no gate, and delivers one press per arming. Both count
 * through a CountingHandler and compare the count before and after a simulated press, so one test
 * can tap repeatedly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/di/lifetime_scopes/Scope.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "tests/support/EngineFixture.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/input/controllers/CanvasUserInputController.h"
#include "timing/input/controllers/ItemUserInputController.h"
#include "timing/input/subscription/IUserInputSubscriptionManager.h"
#include "timing/input/subscription/PathItemUserInputSubscriber.h"
#include "timing/installations/CanvasUserInputInstaller.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Async = Kavu::Platform::Async;
namespace Input = Kavu::Brask::Gameplay::Timings::Input;
namespace Pendulum = Kavu::Brask::Gameplay::Timings::Pendulum;
namespace Presenters = Kavu::Brask::Gameplay::Tutorials::Presenters;

// Counts the taps that reach it.
class CountingHandler : public virtual Input::IUserInputHandler, public virtual Eng::Managed {
public:
    // The tap path under test ends in Handle, so both waiting forms throw to expose a subscriber
    // that calls them.
    Async::Task<Pendulum::Timings::Timing> AwaitUserInputAsync(
        Pendulum::PendulumKind, std::shared_ptr<Presenters::ITutorialPresenter>) override {
        throw Eng::NotImplementedError();
    }
    Async::Task<Pendulum::Timings::Timing> AwaitUserInputAsync(
        Pendulum::PendulumKind, std::vector<std::shared_ptr<Presenters::ISlowMotionPresenter>>) override {
        throw Eng::NotImplementedError();
    }
    void Handle() override { ++taps; }

    int taps = 0;
};

// Installs just the canvas input, which is enough to resolve the subscriber and the gate in SetUp.
class CanvasScope : public Kavu::Brask::Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Kavu::Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<Kavu::Brask::Gameplay::Timings::Installations::CanvasUserInputInstaller>();
    }
};

// A gameplay scope with its canvas: one full-screen button whose clicks are the taps.
class CanvasTapTest : public Kavu::Testing::EngineFixture {
protected:
    // The object names matter: Tap and the event checks address the button by the path
    // GameplayScene/GameplayScope/Canvas/TapArea. No frame is run here, which lets a test act
    // before the subscriber's start.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine().BuildScene("GameplayScene", [&](Eng::Scene& scene) {
            const auto root = scene.CreateChild("GameplayScope");
            scope = root->AddComponent<CanvasScope>();
            const auto canvas = root->CreateChild("Canvas");
            const auto button = canvas->CreateChild("TapArea")->AddComponent<Kavu::Platform::UI::Button>();
            // The button is created first because the controller receives its button list while it
            // is being added.
            controller = canvas->AddComponent<Input::Controllers::CanvasUserInputController>(
                [button](Input::Controllers::CanvasUserInputController& c) { c._buttons = {{button}}; });
        });
        subscriber = scope->Resolve<Input::IUserInputSubscriber>();
        gate = scope->Resolve<Input::Subscription::IUserInputSubscriptionManager>();
    }
    // The references are dropped before the engine goes down, the scope last since the subscriber
    // and the gate were resolved from it.
    void TearDown() override {
        subscriber.reset();
        gate.reset();
        controller.reset();
        scope.reset();
        EngineFixture::TearDown();
    }

    // Taps once and returns how many taps reached the handler.
    int Tap() {
        // The difference is taken on the fixture's own handler, so a tap that went to another
        // handler gives 0 here.
        const int before = handler->taps;
        Eng::Input::Click("GameplayScene/GameplayScope/Canvas/TapArea");
        RunFrames(1);
        return handler->taps - before;
    }

    std::shared_ptr<CanvasScope> scope;
    std::shared_ptr<Input::Controllers::CanvasUserInputController> controller;
    std::shared_ptr<Input::IUserInputSubscriber> subscriber;
    std::shared_ptr<Input::Subscription::IUserInputSubscriptionManager> gate;
    std::shared_ptr<CountingHandler> handler = std::make_shared<CountingHandler>();
};

// Walks through the whole life of a subscription: disabled canvas, started but gated, open, and
// unsubscribed. The same Tap gives 0, 1, 1 and 0 along the way.
TEST_F(CanvasTapTest, TapsReachTheHandlerOncePerTapFromTheGatesOpeningUntilUnsubscribe) {
    EXPECT_FALSE(controller->Enabled());
    subscriber->RegisterUserInputHandler(handler);
    RunFrames(1);
    EXPECT_TRUE(controller->Enabled()) << "the subscriber's start enables the canvas";
    EXPECT_EQ(Tap(), 0) << "the gate is still closed";

    int raised = 0;
    gate->SubscriptionAllowed().Subscribe([&raised] { ++raised; });
    // The second call checks that opening an open gate is harmless: the event stays at one raise,
    // and the next tap is still delivered once and not twice.
    gate->AllowSubscription();
    gate->AllowSubscription();
    EXPECT_TRUE(gate->IsSubscriptionAllowed());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Tap(), 1);
    EXPECT_EQ(Tap(), 1);

    subscriber->Unsubscribe();
    EXPECT_EQ(Tap(), 0);
    // The canvas's zone is armed once, when the gate opened, under the path a click goes to.
    ExpectLogged({"game", "GameplayScene/GameplayScope/Canvas/TapArea", "TapZoneArmed", {{"zone", "Canvas"}}});
    // A count of one also shows that neither the repeated opening, nor the taps, nor the
    // unsubscribe armed another zone.
    EXPECT_EQ(Engine().Events().Find({"game", "", "TapZoneArmed", {}}).size(), 1u);
}

// Here the gate's event has already been raised when the subscriber starts. A subscriber that
// merely waited for the event would miss it and give 0.
TEST_F(CanvasTapTest, AGateOpenedBeforeTheStartSubscribesAtTheStart) {
    gate->AllowSubscription();
    subscriber->RegisterUserInputHandler(handler);
    EXPECT_EQ(Tap(), 1);
}

TEST_F(CanvasTapTest, AnotherRegistrationReplacesTheHandler) {
    gate->AllowSubscription();
    subscriber->RegisterUserInputHandler(handler);
    const auto second = std::make_shared<CountingHandler>();
    subscriber->RegisterUserInputHandler(second);
    // Tap watches the first handler, so 0 means it was dropped, while the 1 on the second shows
    // that the very same tap went there.
    EXPECT_EQ(Tap(), 0);
    EXPECT_EQ(second->taps, 1);
}

// The gate is open, so the tap gets through to a subscriber with nobody to pass it to. The failure
// is expected as a logged error line; neither the click nor the frame may throw into the test.
TEST_F(CanvasTapTest, ATapWithNoHandlerRegisteredIsAnErrorLine) {
    gate->AllowSubscription();
    RunFrames(1);
    Eng::Input::Click("GameplayScene/GameplayScope/Canvas/TapArea");
    RunFrames(1);
    ExpectErrorLine("UserInputHandler is not registered. Call RegisterUserInputHandler first.");
}

// The listener is already there although the gate was never opened, so it belongs to the
// controller and not to the subscription. It has to go with the canvas, or the button would keep
// calling into a destroyed controller.
TEST_F(CanvasTapTest, ADestroyedCanvasLeavesNoListenerOnItsButtons) {
    // Fetched before the destroy, because the check afterwards still needs the button.
    const auto button = controller->_buttons.front().Button();
    EXPECT_TRUE(button->OnClick().HasSubscribers());
    Eng::HeadlessEngine::Current().Destroy(controller->SceneObject());
    RunFrames(1);
    EXPECT_FALSE(button->OnClick().HasSubscribers());
}

// A clickable item: presses on its collider are its taps, one per registration.
class ItemTapTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine().BuildScene("GameplayScene", [&](Eng::Scene& scene) {
            const auto prop = scene.CreateChild("Prop");
            prop->AddComponent<Kavu::Platform::Physics::SphereCollider>();
            controller = prop->AddComponent<Input::Controllers::ItemUserInputController>();
        });
        // Built directly on the controller, without a scope or a gate, so registering is all it
        // takes to arm the item.
        subscriber = std::make_shared<Input::Subscription::PathItemUserInputSubscriber>(controller);
    }
    // The subscriber is disposed explicitly while the controller it was built on is still held.
    void TearDown() override {
        subscriber->Dispose();
        subscriber.reset();
        controller.reset();
        EngineFixture::TearDown();
    }

    // Presses the item's collider and returns how many taps reached the handler.
    int Press() {
        // Same counting as in the canvas fixture: a press that is not delivered gives 0.
        const int before = handler->taps;
        Eng::Input::PressCollider("GameplayScene/Prop");
        RunFrames(1);
        return handler->taps - before;
    }

    std::shared_ptr<Input::Controllers::ItemUserInputController> controller;
    std::shared_ptr<Input::Subscription::PathItemUserInputSubscriber> subscriber;
    std::shared_ptr<CountingHandler> handler = std::make_shared<CountingHandler>();
};

// Registering works as a one-shot: the first press uses it up and the next gives 0 until the
// handler is registered again. Two registrations in a row do not add up to two deliveries, yet
// each one logs its own armed zone, which makes 1 + 2 = 3 events at the end.
TEST_F(ItemTapTest, EachRegistrationDeliversOnlyTheFirstPressAfterIt) {
    EXPECT_TRUE(controller->Enabled());
    EXPECT_EQ(Press(), 0);
    subscriber->RegisterUserInputHandler(handler);
    EXPECT_EQ(Press(), 1);
    EXPECT_EQ(Press(), 0);

    subscriber->RegisterUserInputHandler(handler);
    subscriber->RegisterUserInputHandler(handler);
    EXPECT_EQ(Press(), 1) << "a second registration while armed still delivers one press";
    EXPECT_EQ(Press(), 0);
    // Each registration arms the item's own zone for the bar to come, under the collider's path.
    EXPECT_EQ(Engine().Events().Find({"game", "GameplayScene/Prop", "TapZoneArmed", {{"zone", "Item"}}}).size(), 3u);
}

// The press on the disabled item must not use up the registration. After enabling, the next press
// still gives 1 without registering again.
TEST_F(ItemTapTest, ADisabledItemRaisesNoTap) {
    subscriber->RegisterUserInputHandler(handler);
    controller->SetEnabled(false);
    EXPECT_EQ(Press(), 0);
    controller->SetEnabled(true);
    EXPECT_EQ(Press(), 1);
}

// A caller that handles subscribers through the common interface cannot cancel an item's
// registration this way; the call throws.
TEST_F(ItemTapTest, UnsubscribeIsNotSupported) {
    EXPECT_THROW(subscriber->Unsubscribe(), Eng::NotImplementedError);
}

}  // namespace
