/*
 * Drives the details page of the upgrades menu in a headless scene and checks what it shows, when
 * its buttons respond and how it answers. SetUp builds the page with its labels, bar, frames and
 * buttons; a test then opens it with a step, a score and a cost and gets a pending task back.
 * Virtual time runs until the page is ready, a click on a scene path follows, and awaiting the
 * task gives the confirm or the cancel. Time moves just when a test runs frames, so the waits
 * decide which animations have ended by the next click.
 */
#include "scenes/safe_spaces/menus/upgrades/controllers/details/UpgradeDetailsMenuController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/texts/TextProvider.h"
#include "platform/engine/Input.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Scene.h"
#include "tests/scenes/safe_spaces/HubWidgetFixture.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::Details {
namespace {

namespace Eng = Kavu::Platform::Engine;
using Application::Upgrades::Kinds::UpgradeParameters;
using Core::Utils::Values::ValueChange;

// Named "Health"; the details never apply a step themselves.
struct HealthStub : public virtual Application::Upgrades::Kinds::IUpgrade, public virtual Eng::Managed {
    void Upgrade(std::int32_t) override {}
    // Throws, so a page that asked the upgrade for its parameters instead of using the step it was
    // given would fail the test.
    UpgradeParameters GetUpgradeParameters() override { throw Eng::NotImplementedError(); }
    VendingMachines::CanColor CanColor() const override { return VendingMachines::CanColor::Red; }
    Application::Texts::TextKey TextKey() const override { return Application::Texts::TextKey::Health; }
};

// ValueChange takes the delta before the current value, the reverse of the order here. With the
// defaults, Step(80) goes from 80 to 90 under a limit of 200, and Step(200) has nothing left to
// gain.
UpgradeParameters Step(std::int32_t current, std::int32_t level = 0, std::int32_t delta = 10, std::int32_t max = 200) {
    return UpgradeParameters(std::make_shared<HealthStub>(), ValueChange(delta, current, max), level,
                             Application::Texts::TextProvider::Instance());
}

// The page built as content builds it, hidden at first.
class UpgradeDetailsMenuControllerTest : public Kavu::Testing::HubWidgetFixture {
protected:
    // The base SetUp has to run first, because the objects below are created in its scene.
    void SetUp() override {
        HubWidgetFixture::SetUp();
        const auto object = scene->CreateChild("Details");
        AddScreen(*object);
        const auto bar = AddBar(*object, "Bar");
        const auto title = AddLabel(*object, "Title");
        const auto gain = AddLabel(*object, "Gain");
        const auto scoreFrame = object->CreateChild("ScoreFrame");
        const auto score = AddLabel(*scoreFrame, "Score");
        const auto costFrame = object->CreateChild("CostFrame");
        const auto cost = AddLabel(*costFrame, "Cost");
        const auto upgrade = AddButton(*object, "Upgrade");
        const auto cancel = AddButton(*object, "Cancel");
        // The lambda captures the objects above by reference and wires them into the controller,
        // so they must be created before this call.
        details = object->AddComponent<UpgradeDetailsMenuController>([&](UpgradeDetailsMenuController& c) {
            c._barController = bar;
            c._titleText = title;
            c._upgradeText = gain;
            c._scoreText = score;
            c._scoreFrame = scoreFrame;
            c._costText = cost;
            c._costFrame = costFrame;
            c._upgradeButton = upgrade;
            c._cancelButton = cancel;
        });
    }

    // Opens the page and lets its fade and then the buttons' scale-in end.
    Platform::Async::Task<Presenters::UpgradeResult> Open(const UpgradeParameters& step, std::int32_t score = 5000,
                                                          std::int32_t cost = 900) {
        // The call starts the page before any frame runs. No button has been clicked when the task
        // is returned, so the caller clicks first and awaits afterwards.
        auto answer = details->AwaitUserInputAsync(step, score, cost);
        RunFor(450);
        return answer;
    }

    static void Click(const std::string& button) { Eng::Input::Click("Level/Details/" + button); }
    static float ScaleY(const Eng::SceneObject& object) { return object.Transform().LocalScale().y; }

    std::shared_ptr<UpgradeDetailsMenuController> details;
};

TEST_F(UpgradeDetailsMenuControllerTest, TheGainIsTheStepInWholePercentsOfTheCurrentValue) {
    struct Row {
        std::int32_t current;
        std::int32_t delta;
        std::int32_t max;
        std::string text;
    };
    // The gain is the delta, cut to what the limit leaves, over the current value, with the
    // fraction dropped: 10 of 80 is 12.5 and gives 12, while 195 can gain just 5, which is 2.56
    // percent and gives 2. A current value of 0 gives +0% instead of dividing by zero, and a value
    // at its limit gives a text in place of a number.
    const std::vector<Row> rows{
        {.current = 80, .delta = 10, .max = 200, .text = "+12%"},
        {.current = 0, .delta = 10, .max = 200, .text = "+0%"},
        {.current = 195, .delta = 10, .max = 200, .text = "+2%"},
        {.current = 3, .delta = 1, .max = 10, .text = "+33%"},
        {.current = 200, .delta = 10, .max = 200, .text = "Fully upgraded"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(details->GetUpgradeText(Step(row.current, 0, row.delta, row.max)), row.text);
    }
}

TEST_F(UpgradeDetailsMenuControllerTest, AnOfferShowsTheStepPriceAndScoreAndACancelFadesThePageOut) {
    EXPECT_EQ(Alpha(*details), 0.0f);
    const auto answer = Open(Step(80, 2));
    EXPECT_EQ(Alpha(*details), 1.0f);
    EXPECT_EQ(details->_titleText->Text(), "Health [+2]");
    EXPECT_EQ(details->_upgradeText->Text(), "+12%");
    EXPECT_EQ(details->_costText->Text(), "900");
    EXPECT_EQ(details->_scoreText->Text(), "5000");
    EXPECT_EQ(ScaleY(*details->_costFrame), 1.0f);
    EXPECT_EQ(ScaleY(*details->_scoreFrame), 1.0f);
    // The greater slider stands at the value after the step, 80 + 10.
    EXPECT_EQ(details->_barController->_greaterSlider->Value(), 90.0f);

    Click("Cancel");
    EXPECT_FALSE(Await(answer).Succeeded());
    EXPECT_EQ(Alpha(*details), 0.0f);
}

TEST_F(UpgradeDetailsMenuControllerTest, AFullyUpgradedStepOffersNoPriceNoScoreAndNoWayToConfirm) {
    const auto answer = Open(Step(200, 10));
    EXPECT_EQ(details->_upgradeText->Text(), "Fully upgraded");
    EXPECT_EQ(ScaleY(*details->_costFrame), 0.0f);
    EXPECT_EQ(ScaleY(*details->_scoreFrame), 0.0f);
    // The 500 ms after the click leave time for a late answer, which would complete the task and
    // fail the check.
    Click("Upgrade");
    RunFor(500);
    EXPECT_FALSE(answer.IsCompleted());
    Click("Cancel");
    EXPECT_FALSE(Await(answer).Succeeded());
}

TEST_F(UpgradeDetailsMenuControllerTest, AConfirmKeepsThePageAndTheNextStepArrivesAnimatedWithButtonsASecondLater) {
    const auto first = Open(Step(80));
    Click("Upgrade");
    EXPECT_TRUE(Await(first).Succeeded());
    EXPECT_EQ(Alpha(*details), 1.0f);
    // The page stays opaque after the confirm while its buttons scale away; 300 ms later the
    // cancel button has no height left.
    RunFor(300);
    EXPECT_EQ(ScaleY(details->_cancelButton->SceneObject()), 0.0f);

    // The mark keeps the records of the first opening out of the search, so the one Reveal found
    // belongs to the second step.
    const auto mark = Engine().Events().Mark();
    const auto second = details->AwaitUserInputAsync(Step(90, 1), 4100, 990);
    EXPECT_EQ(details->_titleText->Text(), "Health [+1]");
    EXPECT_EQ(details->_costText->Text(), "990");
    EXPECT_EQ(Engine().Events().Find({"tween", "Level/Details/Title", "Reveal", {}}, mark).size(), 1u);
    // At 990 ms the buttons do not respond yet and the click is logged as ignored; 310 ms later
    // the same click is taken and ends the task.
    RunFor(990);
    Click("Cancel");
    RunFor(10);
    ExpectLogged({"input", "Level/Details/Cancel", "Ignored", {}});
    RunFor(300);
    Click("Cancel");
    EXPECT_FALSE(Await(second).Succeeded());
}

TEST_F(UpgradeDetailsMenuControllerTest, ATapOnTheUpgradeButtonBelowThePriceShakesTheScoreAndAnswersNothing) {
    // 899 is one short of the price. The click shakes the score and leaves the task pending, so
    // the cancel below can still end the same page.
    const auto answer = Open(Step(80), 899, 900);
    const auto mark = Engine().Events().Mark();
    Click("Upgrade");
    RunFor(500);
    EXPECT_FALSE(answer.IsCompleted());
    EXPECT_EQ(Engine().Events().Find({"tween", "Level/Details/ScoreFrame/Score", "ShakePosition", {}}, mark).size(),
              1u);
    Click("Cancel");
    EXPECT_FALSE(Await(answer).Succeeded());
}

TEST_F(UpgradeDetailsMenuControllerTest, ACancelWithdrawsTheUpgradeButtonSoThatItCannotConfirmALaterPageWithoutAStep) {
    // At 190 a step to 200 is left, so this page offers the upgrade button, while the second page
    // at 200 does not. Were the button still active from the first page, the click on the second
    // would complete its task.
    const auto available = Open(Step(190));
    Click("Cancel");
    EXPECT_FALSE(Await(available).Succeeded());

    const auto full = Open(Step(200));
    Click("Upgrade");
    RunFor(500);
    EXPECT_FALSE(full.IsCompleted());
    Click("Cancel");
    EXPECT_FALSE(Await(full).Succeeded());
}

}  // namespace
}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::Controllers::Details
