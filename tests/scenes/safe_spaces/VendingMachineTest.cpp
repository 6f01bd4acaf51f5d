/*
 * Checks the timing of a can drop, its failure and its cancellation, and also the can shown in the
 * hand. The machine sits on a scene object with a speaker and a spawner whose children are the
 * dropped cans, so counting those children tells whether a can is out. The tests step virtual time
 * to just before and just after a deadline. The hand's controller is built in its own test and
 * switches among three ready objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Cancellation.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Template.h"
#include "scenes/safe_spaces/players/CanController.h"
#include "scenes/safe_spaces/vending_machines/VendingMachineController.h"
#include "tests/app/WidgetFixture.h"

namespace Kavu::Brask::SafeSpaces::VendingMachines {
namespace {

namespace Eng = Kavu::Platform::Engine;

class VendingMachineTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        const auto object = scene->CreateChild("Machine");
        AddSpeaker(*object);
        spawner = object->CreateChild("Spawner");
        // A place off the origin shows that cans follow the spawner: one lands at x 1.9, which is
        // 0.1 less than the 2 set here.
        spawner->Transform().SetLocalPosition({2.0f, 1.0f, 0.0f});
        machine = object->AddComponent<VendingMachineController>([this](VendingMachineController& c) {
            // The machine gets the token of scope, through which a test can cancel the drops under
            // way.
            c.Construct(scope.Token());
            c._canSpawner = spawner;
            c._redCan = Can("RedCan");
            c._blueCan = Can("BlueCan");
            c._greenCan = Can("GreenCan");
            c._canSound = MakeClip("CanDrop", 0.5f);
        });
    }

    // The template's callback adds nothing, so a can is a bare object told apart by its name.
    static std::shared_ptr<const Platform::Scenes::Template> Can(const std::string& name) {
        return std::make_shared<const Platform::Scenes::Template>(
            Platform::Scenes::Template{name, [](Eng::SceneObject&) {}});
    }

    std::vector<std::shared_ptr<Eng::SceneObject>> Cans() const { return spawner->Children(); }

    Platform::Async::CancellationSource scope;
    std::shared_ptr<Eng::SceneObject> spawner;
    std::shared_ptr<VendingMachineController> machine;
};

TEST_F(VendingMachineTest, ADropSoundsAtOnceShowsItsCanHalfASecondLaterAndRemovesItThreeSecondsAfterThat) {
    const auto mark = Engine().Events().Mark();
    const auto drop = machine->DropCanAsync(CanColor::Green);
    // No frame has run since the call, so the sound must have started before DropCanAsync
    // returned.
    ExpectLogged({"audio", "Level/Machine", "Play", {{"clip", "CanDrop"}, {"loop", "False"}}});
    RunFor(490);
    EXPECT_TRUE(Cans().empty());
    RunFor(10);
    ASSERT_EQ(Cans().size(), 1u);
    const auto can = Cans().front();
    EXPECT_EQ(can->Name(), "GreenCan");
    const auto position = can->Transform().Position();
    EXPECT_FLOAT_EQ(position.x, 1.9f);
    EXPECT_FLOAT_EQ(position.y, 1.0f);
    // The raw (90, 45, 0, 0) made a unit rotation along the same axis.
    const auto rotation = can->Transform().Rotation();
    // Dividing (90, 45, 0, 0) by its length of about 100.62 gives roughly (0.894, 0.447, 0, 0):
    // the squares sum to 1 instead of 10125, and x stays twice y.
    EXPECT_NEAR(Eng::Quaternion::Dot(rotation, rotation), 1.0f, 1e-5f);
    EXPECT_NEAR(rotation.x / rotation.y, 2.0f, 1e-4f);

    // The task ends 1500 ms after the call, but the can stays until 3500, so a caller does not
    // wait for the removal. The steps below reach 1490, 1500, 3490 and 3510 ms.
    RunFor(990);
    EXPECT_FALSE(drop.IsCompleted());
    RunFor(10);
    EXPECT_TRUE(drop.IsCompletedSuccessfully());
    RunFor(1990);
    EXPECT_EQ(Cans().size(), 1u);
    RunFor(20);
    EXPECT_TRUE(Cans().empty());
    EXPECT_EQ(Engine().Events().Find({"audio", "Level/Machine", "Play", {}}, mark).size(), 1u);
}

TEST_F(VendingMachineTest, AColourOutsideTheVocabularyFailsBeforeAnyCanOrSound) {
    const auto mark = Engine().Events().Mark();
    try {
        // The error comes out of this statement itself, with no frame run and no task awaited.
        machine->DropCanAsync(static_cast<CanColor>(3)).Forget();
        FAIL() << "no error";
    } catch (const Eng::OutOfRangeError& error) {
        EXPECT_STREQ(error.what(),
                     "Specified argument was out of the range of valid values. (Parameter 'canColor')\n"
                     "Actual value was 3.");
    }
    // Runs well past the 500 ms at which a can would appear, so a delayed one would be noticed
    // too.
    RunFor(2000);
    EXPECT_TRUE(Engine().Events().Find({"audio", "Level/Machine", "Play", {}}, mark).empty());
    EXPECT_TRUE(Cans().empty());
}

TEST_F(VendingMachineTest, UnloadingTheHubDuringADropEndsItQuietly) {
    // One drop still before its can, one whose can waits for its removal.
    machine->DropCanAsync(CanColor::Red).Forget();
    // The red can has been out for 100 ms when the blue drop starts. At the cancel, 200 ms later,
    // the blue drop still has 300 ms to go before its can.
    RunFor(600);
    machine->DropCanAsync(CanColor::Blue).Forget();
    RunFor(200);
    scope.Cancel();
    Eng::Destroy(machine->SceneObject().SharedFromThis());
    // Passes the red can's removal time of 3500 ms, so a wait that survived the cancel would wake
    // up here with its machine destroyed. The test has no expectation of its own: an error line in
    // the log fails it at teardown.
    RunFor(4000);
}

TEST_F(VendingMachineTest, TheHandShowsOneCanAtATimeAndKeepsTheLastColourItWasGiven) {
    const auto hand = scene->CreateChild("Hand");
    std::vector<std::shared_ptr<Eng::SceneObject>> cans;
    for (const auto* name : {"Red", "Blue", "Green"}) {
        cans.push_back(hand->CreateChild(name));
    }
    const auto controller = hand->AddComponent<Players::CanController>([&](Players::CanController& c) {
        c._redCan = cans[0];
        c._blueCan = cans[1];
        c._greenCan = cans[2];
    });
    // Gives a name or a dash for each can in the order red, blue, green, so "-Blue-" means that
    // blue alone is active.
    const auto shown = [&] {
        std::string names;
        for (const auto& can : cans) {
            names += can->ActiveSelf() ? can->Name() : "-";
        }
        return names;
    };
    EXPECT_EQ(shown(), "---");
    controller->ShowCan(CanColor::Blue);
    EXPECT_EQ(shown(), "-Blue-");
    controller->ShowCan(CanColor::Red);
    EXPECT_EQ(shown(), "Red--");
    controller->HideCan();
    EXPECT_EQ(shown(), "---");
    controller->ShowCan(CanColor::Green);
    // A value that matches none of the cans hides the green one and raises no error, unlike
    // DropCanAsync, which throws.
    controller->ShowCan(static_cast<CanColor>(7));
    EXPECT_EQ(shown(), "---");
    controller->HideCan();
    EXPECT_EQ(shown(), "---");
}

}  // namespace
}  // namespace Kavu::Brask::SafeSpaces::VendingMachines
