/*
 * Runs the score display against a real ScoreProvider and checks the label text, sounds, popup and
 * tweens at set points in simulated time. Build puts the display, its label and a popup under a
 * gameplay or hub scope, and the provider reaches that scope through the static model of Reader.
 * Changes to the provider then drive the display, and the event log shows the order and duration
 * of the effects. The model has to be set before Build, and a score given before Build is a
 * starting value, not a change to animate.
 */
#include "app/scores/ScoreDisplayController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scores/GameplayScoreInstaller.h"
#include "app/scores/ISafeSpaceScorePresenter.h"
#include "app/scores/IScoreProvider.h"
#include "app/scores/SafeSpaceScoreInstaller.h"
#include "app/scores/ScoreProvider.h"
#include "platform/engine/Scene.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiGroup.h"
#include "tests/app/DisplayScopeFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Scores = Kavu::Brask::Application::Scores;
using Kavu::Platform::UI::TextLabel;
using Kavu::Platform::UI::UiGroup;

using Reader = Kavu::Testing::ReaderInstaller<Scores::IScoreProvider>;
using GameplayScope = Kavu::Testing::DisplayScope<Scores::IScoreProvider, Scores::GameplayScoreInstaller>;
using HubScope = Kavu::Testing::DisplayScope<Scores::IScoreProvider, Scores::SafeSpaceScoreInstaller>;

class ScoreDisplayTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The model is reached through the type, not an object, so it outlives the fixture.
        // TearDown clears it so that the next test does not start with this provider.
        Reader::Model() = provider;
    }
    void TearDown() override {
        Reader::Model().reset();
        WidgetFixture::TearDown();
    }

    // A score panel (its UI group, label and speaker) and a popup under one scope of type S.
    template <class S>
    std::shared_ptr<S> Build() {
        std::shared_ptr<S> scope;
        Engine().BuildScene("Scene", [&](Eng::Scene& built) {
            const auto root = built.CreateChild("Root");
            scope = root->AddComponent<S>();
            const auto panel = root->CreateChild("Score");
            panel->AddComponent<UiGroup>();
            label = panel->CreateChild("Label")->AddComponent<TextLabel>();
            AddSpeaker(*panel);
            // The label already exists here, so the callback can hand it to the display together
            // with both clips.
            display = panel->AddComponent<Scores::ScoreDisplayController>([&](Scores::ScoreDisplayController& d) {
                d._scoreText = label;
                d._scoreIncreaseSound = increase;
                d._scoreLoseSound = lose;
            });
            root->CreateChild("Popup")->AddComponent<Kavu::Testing::FakePopupController>();
        });
        // One frame passes before Build returns, so the times a test measures start after it.
        RunFrames(1);
        return scope;
    }

    std::shared_ptr<Scores::ScoreProvider> provider = std::make_shared<Scores::ScoreProvider>(0);
    // The half-second length matters to the test that makes a second change while this clip is
    // still playing.
    Clip increase = MakeClip("ScoreUp", 0.5f);
    Clip lose = MakeClip("ScoreLost", 0.3f);
    std::shared_ptr<TextLabel> label;
    std::shared_ptr<Scores::ScoreDisplayController> display;
};

// The popup comes first and the label waits: at 1000 ms it shows 0, at 1200 ms a value in between,
// and at 1400 ms the full 350.
TEST_F(ScoreDisplayTest, AGainShowsItsPopupThenCountsUpOver400Ms) {
    Build<GameplayScope>();
    EXPECT_EQ(label->Text(), "");
    provider->UpdateScore(350);
    RunFor(1000);
    EXPECT_EQ(label->Text(), "0");
    RunFor(200);
    const int middle = std::stoi(label->Text());
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 350);
    RunFor(200);
    EXPECT_EQ(label->Text(), "350");
    ExpectSequence({{"ui", "Scene/Root/Popup", "Popup", {{"text", "+350"}}},
                    {"audio", "Scene/Root/Score", "Play", {{"clip", "ScoreUp"}}},
                    {"tween",
                     "Scene/Root/Score/Label",
                     "CountTo",
                     {{"from", "0"}, {"to", "350"}, {"separators", "False"}, {"seconds", "0.4"}}},
                    {"tween", "Scene/Root/Score/Label", "Complete", {{"tween", "CountTo"}}},
                    {"tween", "Scene/Root/Score/Label", "ShakeScale", {{"seconds", "0.4"}}}});
    const auto& log = Engine().Events();
    // Event times are in microseconds, so 400000 is the 0.4 seconds of the count.
    EXPECT_EQ(log.Find({"tween", "", "Complete", {{"tween", "CountTo"}}})[0]->timeUs -
                  log.Find({"tween", "", "CountTo", {}})[0]->timeUs,
              400000);
}

TEST_F(ScoreDisplayTest, TheGameplayLabelShowsTheScoreAfterFourSecondsAndIgnoresZeroChanges) {
    // Set before the scope exists, so the 40 must appear as plain text after the delay, with no
    // popup and no count.
    provider->UpdateScore(40);
    Build<GameplayScope>();
    provider->UpdateScore(0);
    // Stops 20 ms short of four seconds to show that the label is still empty, then runs the
    // remainder.
    RunFor(3980);
    EXPECT_EQ(label->Text(), "");
    RunFor(20);
    EXPECT_EQ(label->Text(), "40");
    EXPECT_TRUE(Engine().Events().Find({"ui", "", "Popup", {}}).empty());
    EXPECT_TRUE(Engine().Events().Find({"tween", "", "CountTo", {}}).empty());
    // Calls the display directly, without the provider. Zero means no change here, so the label
    // must keep 40 and not fall to 0.
    display->SetScore(0);
    EXPECT_EQ(label->Text(), "40");
}

TEST_F(ScoreDisplayTest, ChangesCloserThanTheIncreaseSoundStillReachTheLabel) {
    Build<HubScope>();
    provider->UpdateScore(100);
    RunFor(100);
    // Only 100 ms after the first gain, well inside the 0.5 second clip. Both sounds must play and
    // the label must end on 100 + 20 = 120.
    provider->UpdateScore(20);
    RunFor(600);
    EXPECT_EQ(label->Text(), "120");
    EXPECT_EQ(Engine().Events().Find({"audio", "Scene/Root/Score", "Play", {{"clip", "ScoreUp"}}}).size(), 2u);
}

TEST_F(ScoreDisplayTest, TheHubCountsSpendingAndLossesDownWithSeparators) {
    provider->UpdateScore(1500);
    const auto hub = Build<HubScope>();
    hub->Resolve<Scores::ISafeSpaceScorePresenter>()->ShowScore();
    EXPECT_EQ(label->Text(), "1500");

    // Spending also plays the ScoreUp clip and counts down without separators, so 1500 - 250 reads
    // "1250".
    ASSERT_TRUE(provider->TryUseScore(250));
    ExpectLogged({"audio", "Scene/Root/Score", "Play", {{"clip", "ScoreUp"}}});
    RunFor(400);
    EXPECT_EQ(label->Text(), "1250");

    provider->Loose();
    // A loss switches to separators at once, before time moves on, which shows that its count has
    // already started at this point.
    EXPECT_EQ(label->Text(), "1,250");
    ExpectLogged({"audio", "Scene/Root/Score", "Play", {{"clip", "ScoreLost"}}});
    // The spending count also logged a Complete event, so the search for the loss's end starts at
    // this mark. The loss's own start was logged before the mark and is found by its from and to
    // values instead.
    const auto lossMark = Engine().Events().Mark();
    // After 50 of 1000 ms the value must still be above 999, so a comma has to be present while
    // the number is moving.
    RunFor(50);
    EXPECT_NE(label->Text().find(','), std::string::npos) << label->Text();
    RunFor(950);
    EXPECT_EQ(label->Text(), "0");
    const auto& log = Engine().Events();
    EXPECT_EQ(
        log.Find({"tween", "", "Complete", {{"tween", "CountTo"}}}, lossMark).at(0)->timeUs -
            log.Find({"tween", "", "CountTo", {{"from", "1250"}, {"to", "0"}, {"separators", "True"}}}).at(0)->timeUs,
        1000000);
    ExpectLogged({"tween", "Scene/Root/Score/Label", "ScaleTo", {{"scale", "(0, 0, 0)"}, {"seconds", "0.2"}}});
    // Once the count reaches 0, the label shrinks for 0.2 seconds, so its scale is zero only after
    // another 200 ms.
    RunFor(200);
    EXPECT_EQ(label->Transform().LocalScale(), Eng::Vector3::Zero());
}

TEST_F(ScoreDisplayTest, ShowAsyncFadesThePanel) {
    Build<HubScope>();
    const auto hidden = display->ShowAsync(false);
    // The fade takes 200 ms: the task is still open at 190 and done 10 ms later, with the panel's
    // alpha at 0.
    RunFor(190);
    EXPECT_FALSE(hidden.IsCompleted());
    RunFor(10);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_EQ(display->SceneObject().FindComponent<UiGroup>()->Alpha(), 0.0f);
}

}  // namespace
