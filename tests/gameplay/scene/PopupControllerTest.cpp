/*
 * Checks the popup controller through the engine's event log and the state of the tasks it
 * returns. The fixture builds one speaker object with a controller on it, and each test starts a
 * popup, lets test time run and then reads the log. The number outlives its sound, 0.5 s against
 * 0.3 s, so the tests can tell which of the two a popup's task waits for.
 */
#include "gameplay/scene/PopupController.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/SceneObject.h"
#include "platform/ui/FloatingNumbers.h"
#include "tests/app/WidgetFixture.h"

namespace Kavu::Brask::Gameplay {
namespace {

// A popup whose floating number lives 0.5 s, with sounds of 0.3 s.
class PopupControllerTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        const auto object = scene->CreateChild("Popup");
        AddSpeaker(*object);
        popup = object->AddComponent<PopupController>([](PopupController& c) {
            c._scoreSound = MakeClip("Score", 0.3f);
            c._keySound = MakeClip("Key", 0.3f);
            c._damageNumber = std::make_shared<Platform::UI::FloatingNumberTemplate>(
                Platform::UI::FloatingNumberTemplate{"Number", 0.5f, nullptr});
        });
    }

    std::shared_ptr<PopupController> popup;
};

TEST_F(PopupControllerTest, EachPopupShowsItsTextWithItsSoundForTheNumbersLifetime) {
    struct Case {
        const char* name;
        std::function<Platform::Async::Task<>(PopupController&)> show;
        const char* text;
        const char* clip;
    };
    const Case cases[] = {
        {"score", [](PopupController& p) { return p.ShowScoreDeltaAsync(25); }, "+25", "Score"},
        {"key", [](PopupController& p) { return p.ShowKeyFoundAsync(); }, "You 've got a key", "Key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one popup and one log, so counting from this mark keeps an earlier row's
        // events out of the count of one.
        const auto mark = Engine().Events().Mark();
        const auto shown = c.show(*popup);

        EXPECT_EQ(Engine().Events().Find({"audio", "Level/Popup", "Play", {{"clip", c.clip}}}, mark).size(), 1u);
        EXPECT_EQ(
            Engine().Events().Find({"ui", "Level/Popup/Number", "FloatingNumber", {{"text", c.text}}}, mark).size(),
            1u);
        // 490 ms is past the 0.3 s sound but short of the 0.5 s number; the next 10 ms reach 500.
        RunFor(490);
        EXPECT_FALSE(shown.IsCompleted());
        RunFor(10);
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
    }
}

TEST_F(PopupControllerTest, APopupDuringThePreviousOnesSoundIsShownToo) {
    const auto first = popup->ShowScoreDeltaAsync(10);
    RunFor(50);
    const auto second = popup->ShowScoreDeltaAsync(20);

    // At 50 ms the first sound still has 250 ms to go, so a Stop must come between the two texts.
    ExpectSequence({{"ui", "Level/Popup/Number", "FloatingNumber", {{"text", "+10"}}},
                    {"audio", "Level/Popup", "Stop", {}},
                    {"ui", "Level/Popup/Number", "FloatingNumber", {{"text", "+20"}}}});
    Await(second);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Kavu::Brask::Gameplay
