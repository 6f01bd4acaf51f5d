/*
 * Runs the main menu controller on a real widget tree and answers its questions by clicking
 * buttons through the engine's input. A test first sets up the slots with a choice of episodes,
 * then asks for input, lets the buttons scale in, clicks, and awaits the answer. Setup and
 * question take the same EpisodesToSelect, and a slot without an episode must neither be shown nor
 * answer. The waits follow the menu's animation times, so they have to change together.
 */
#include "scenes/safe_spaces/menus/main/controllers/MainMenuController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "scenes/safe_spaces/menus/main/MainMenuItemSelected.h"
#include "tests/scenes/safe_spaces/HubWidgetFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace Kavu::Brask::SafeSpaces::Menus::Main::Controllers {
namespace {

namespace Eng = Kavu::Platform::Engine;
using Application::Episodes::Configs::Base::EpisodeKind;
using Application::Texts::TextKey;
using Episodes::EpisodePlayButton;
using Episodes::EpisodesToSelect;
using PlayBlocks::EpisodePlayButtonController;

// The fields are the slot's title, the button's caption and the episode that a click selects. The
// wake-up entry has no title, which matches its slot built without a title text.
const EpisodePlayButton Current{TextKey::Episode2, TextKey::Play, EpisodeKind::Hard};
const EpisodePlayButton Previous{TextKey::Episode1, TextKey::Replay, EpisodeKind::Easy};
const EpisodePlayButton WakeUp{TextKey::None, TextKey::WakeUp, EpisodeKind::Giant};
const EpisodesToSelect AllThree{Current, Previous, WakeUp, false};
const EpisodesToSelect AfterTutorial{EpisodePlayButton{TextKey::Episode1, TextKey::Play, EpisodeKind::Easy},
                                     std::nullopt, std::nullopt, false};

// Clicks address a button by its full scene path: "Current/Button" becomes
// "Level/Menu/Current/Button".
constexpr std::string_view Menu = "Level/Menu/";

// Three episode slots plus an upgrade and a settings button hang below one menu object. The object
// names given here are the paths that Click() uses, so renaming an object means changing the
// clicks too.
class MainMenuControllerTest : public Kavu::Testing::HubWidgetFixture {
protected:
    void SetUp() override {
        HubWidgetFixture::SetUp();
        const auto object = scene->CreateChild("Menu");
        AddScreen(*object);
        const auto current = AddSlot(*object, "Current", true);
        const auto previous = AddSlot(*object, "Previous", true);
        const auto wakeUp = AddSlot(*object, "WakeUp", false);
        const auto upgrade = AddButton(*object, "Upgrade");
        const auto settingsButton = AddButton(*object, "Settings");
        menu = object->AddComponent<MainMenuController>([&](MainMenuController& c) {
            c._currentEpisodeButton = current;
            c._previousEpisodeButton = previous;
            c._wakeUpEpisodeButton = wakeUp;
            c._upgradeButton = upgrade;
            c._settingsButton = settingsButton;
        });
    }

    std::shared_ptr<EpisodePlayButtonController> AddSlot(Eng::SceneObject& parent, const std::string& name,
                                                         bool titled) {
        const auto object = parent.CreateChild(name);
        AddScreen(*object);
        const auto button = AddButton(*object, "Button");
        // A slot without a title passes null, so the slot's controller has to cope with a missing
        // _titleText.
        const auto title = titled ? AddText(*object, "Title") : nullptr;
        return object->AddComponent<EpisodePlayButtonController>([&](EpisodePlayButtonController& c) {
            c._button = button;
            c._titleText = title;
        });
    }

    // Opens the question and lets every button finish its scale-in.
    Platform::Async::Task<MainMenuItemSelected> Ask(const EpisodesToSelect& episodes) {
        auto answer = menu->AwaitUserInput(episodes);
        // The question must be running before time passes, because it is the question that starts
        // the scale-in.
        RunFor(300);
        return answer;
    }

    static void Click(const std::string& button) { Eng::Input::Click(std::string(Menu) + button); }

    std::shared_ptr<MainMenuController> menu;
};

TEST_F(MainMenuControllerTest, AnEpisodeChoiceIsRefusedForAKindOfZeroOrLess) {
    // Covers both sides of the rule: None, and a negative value that no enumerator names.
    for (const auto kind : {EpisodeKind::None, static_cast<EpisodeKind>(-3)}) {
        Kavu::Testing::ExpectKavuException([&] { MainMenuItemSelected{kind}; }, "Episode index must be greater than 0",
                                           {"EpisodeIndex"});
    }
    const MainMenuItemSelected episode(EpisodeKind::Scorpion);
    EXPECT_FALSE(episode.IsUpgrade() || episode.IsSettings());
    EXPECT_EQ(episode.EpisodeKind(), EpisodeKind::Scorpion);
    EXPECT_TRUE(MainMenuItemSelected::Upgrade().IsUpgrade());
    EXPECT_TRUE(MainMenuItemSelected::Settings().IsSettings());
    // Upgrade and settings answers carry no episode. Settings() reports None, a kind that the
    // constructor above refuses, so callers should ask IsSettings() or IsUpgrade() before they use
    // the kind.
    EXPECT_EQ(MainMenuItemSelected::Settings().EpisodeKind(), EpisodeKind::None);
}

TEST_F(MainMenuControllerTest, TheSetupCaptionsThePresentSlotsAndHidesTheOthersForGood) {
    Await(menu->SetupEpisodePlayButtonsAsync(AllThree));
    EXPECT_EQ(Alpha(*menu), 1.0f);
    EXPECT_EQ(Caption(*menu->_currentEpisodeButton->_button), "Play");
    EXPECT_EQ(menu->_currentEpisodeButton->_titleText->SceneObject().FindComponent<Platform::UI::TextLabel>()->Text(),
              "Village");
    EXPECT_EQ(Caption(*menu->_wakeUpEpisodeButton->_button), "Wake up");

    // A second setup on the same menu shows that slots offered before are switched off when their
    // episode is gone. It is the whole slot object that becomes inactive, not just its button.
    Await(menu->SetupEpisodePlayButtonsAsync(AfterTutorial));
    EXPECT_TRUE(menu->_currentEpisodeButton->SceneObject().ActiveSelf());
    EXPECT_FALSE(menu->_previousEpisodeButton->SceneObject().ActiveSelf());
    EXPECT_FALSE(menu->_wakeUpEpisodeButton->SceneObject().ActiveSelf());
    EXPECT_EQ(Caption(*menu->_currentEpisodeButton->_button), "Play");
}

TEST_F(MainMenuControllerTest, EachOfferedButtonAnswersWithItsChoice) {
    struct Row {
        std::string button;
        MainMenuItemSelected answer;
    };
    const std::vector<Row> rows{
        {.button = "Current/Button", .answer = MainMenuItemSelected(EpisodeKind::Hard)},
        {.button = "Previous/Button", .answer = MainMenuItemSelected(EpisodeKind::Easy)},
        {.button = "WakeUp/Button", .answer = MainMenuItemSelected(EpisodeKind::Giant)},
        {.button = "Upgrade", .answer = MainMenuItemSelected::Upgrade()},
        {.button = "Settings", .answer = MainMenuItemSelected::Settings()},
    };
    // One setup serves all five questions: the loop asks anew for each row, and the earlier
    // answers must not spoil the later ones.
    Await(menu->SetupEpisodePlayButtonsAsync(AllThree));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        const auto answer = Ask(AllThree);
        Click(row.button);
        EXPECT_EQ(Await(answer), row.answer);
    }
}

TEST_F(MainMenuControllerTest, AfterTheTutorialOnlyTheCurrentEpisodeAnswers) {
    Await(menu->SetupEpisodePlayButtonsAsync(AfterTutorial));
    const auto answer = Ask(AfterTutorial);
    Click("Previous/Button");
    Click("WakeUp/Button");
    // An accepted click would be answered after about 400 ms of punch and fade, so 500 ms without
    // an answer shows that both clicks were ignored.
    RunFor(500);
    EXPECT_FALSE(answer.IsCompleted());
    Click("Current/Button");
    EXPECT_EQ(Await(answer).EpisodeKind(), EpisodeKind::Easy);
}

TEST_F(MainMenuControllerTest, TheFirstOfTwoClicksInAFrameWinsAndTheMenuFadesOverAFifthOfASecondEachWay) {
    Await(menu->SetupEpisodePlayButtonsAsync(AllThree));
    // Starts from a hidden menu; otherwise the fade in would have nothing to show.
    menu->SceneObject().FindComponent<Screen>()->ShowInstant(false);
    const auto answer = menu->AwaitUserInput(AllThree);
    // At 190 ms the 0.2 s fade in must still be under way. The next 110 ms finish it and bring the
    // total to the 300 ms that the scale-in needs.
    RunFor(190);
    EXPECT_LT(Alpha(*menu), 1.0f);
    RunFor(110);
    EXPECT_EQ(Alpha(*menu), 1.0f);

    // No frame runs between the two clicks, so only their order can decide. The settings click
    // comes first and must win.
    Click("Settings");
    Click("Previous/Button");
    // The click's punch (0.2 s), then the 0.2 s fade out.
    RunFor(390);
    // 390 ms is just short of the 400 ms of punch and fade, so the answer has to wait until the
    // menu is gone.
    EXPECT_FALSE(answer.IsCompleted());
    EXPECT_TRUE(Await(answer, 100).IsSettings());
    EXPECT_EQ(Alpha(*menu), 0.0f);
}

TEST_F(MainMenuControllerTest, AnUpgradeAnswerLeavesTheEpisodeWaitsToBeReplacedByTheNextQuestion) {
    Await(menu->SetupEpisodePlayButtonsAsync(AllThree));
    const auto first = Ask(AllThree);
    Click("Upgrade");
    EXPECT_TRUE(Await(first).IsUpgrade());

    // Shown again without a new setup: every button is offered anew, the upgrade button included.
    const auto second = Ask(AllThree);
    Click("WakeUp/Button");
    EXPECT_EQ(Await(second).EpisodeKind(), EpisodeKind::Giant);
    // The upgrade button answers once more, although the question in between was settled by
    // another button.
    const auto third = Ask(AllThree);
    Click("Upgrade");
    EXPECT_TRUE(Await(third).IsUpgrade());
}

}  // namespace
}  // namespace Kavu::Brask::SafeSpaces::Menus::Main::Controllers
