/*
 * Clicks and slider drags are sent by object path through Input and arrive when a frame runs.
 * Input that can't reach its target is recorded as "Ignored", which lets the tests tell a refused
 * touch from a lost one. The fixture builds one panel with a button and a slider, each under the
 * panel's group, and counts clicks through a listener.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiGroup.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace UI = Kavu::Platform::UI;

class ButtonTest : public Kavu::Testing::EngineFixture {
protected:
    // The builder fills the pointers while BuildScene runs, so the subscription below it can
    // already use the button.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine().BuildScene("Menu", [&](Eng::Scene& scene) {
            panel = scene.CreateChild("Panel");
            panelGroup = panel->AddComponent<UI::UiGroup>();
            buttonObject = panel->CreateChild("Play");
            ownGroup = buttonObject->AddComponent<UI::UiGroup>();
            button = buttonObject->AddComponent<UI::Button>();
            slider = panel->CreateChild("Volume")->AddComponent<UI::Slider>();
            slider->SetMaxValue(100.0f);
        });
        button->OnClick().Subscribe([this] { ++clicks; });
    }

    // The click waits for the next frame, hence the RunFrames before counting. Returning the
    // difference keeps the result independent of earlier clicks.
    int ClickOnce() {
        const int before = clicks;
        Eng::Input::Click("Menu/Panel/Play");
        RunFrames(1);
        return clicks - before;
    }

public:
    // Public because the case table's functions reach these members through a ButtonTest
    // reference, which protected access would refuse inside the derived test class.
    std::shared_ptr<Eng::SceneObject> panel;
    std::shared_ptr<Eng::SceneObject> buttonObject;
    std::shared_ptr<UI::UiGroup> panelGroup;
    std::shared_ptr<UI::UiGroup> ownGroup;
    std::shared_ptr<UI::Button> button;
    std::shared_ptr<UI::Slider> slider;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickReachesOnlyAnActiveInteractableButtonUnderOpenGroups) {
    struct Case {
        const char* name;
        std::function<void(ButtonTest&)> spoil;
        std::function<void(ButtonTest&)> mend;
    };
    // Each row breaks one condition and restores that same one, so the rows do not affect each
    // other.
    const Case cases[] = {
        {"button not interactable", [](ButtonTest& t) { t.button->SetInteractable(false); },
         [](ButtonTest& t) { t.button->SetInteractable(true); }},
        {"button disabled", [](ButtonTest& t) { t.button->SetEnabled(false); },
         [](ButtonTest& t) { t.button->SetEnabled(true); }},
        {"parent inactive", [](ButtonTest& t) { t.panel->SetActive(false); },
         [](ButtonTest& t) { t.panel->SetActive(true); }},
        {"own group not interactable", [](ButtonTest& t) { t.ownGroup->SetInteractable(false); },
         [](ButtonTest& t) { t.ownGroup->SetInteractable(true); }},
        {"parent group lets touches through", [](ButtonTest& t) { t.panelGroup->SetBlocksTouches(false); },
         [](ButtonTest& t) { t.panelGroup->SetBlocksTouches(true); }},
    };
    // A click on the untouched scene comes first; without it, a zero further down could have
    // another cause.
    EXPECT_EQ(ClickOnce(), 1);
    ExpectLogged({"input", "Menu/Panel/Play", "Click", {}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil(*this);
        // Limits the search to events after this point, so that "Ignored" entries from earlier
        // rows aren't counted.
        const auto mark = Engine().Events().Mark();
        EXPECT_EQ(ClickOnce(), 0);
        EXPECT_EQ(Engine().Events().Find({"input", "Menu/Panel/Play", "Ignored", {{"kind", "click"}}}, mark).size(),
                  1u);
        c.mend(*this);
        // The click works again after the repair, which ties the refusal to the one condition that
        // was changed.
        EXPECT_EQ(ClickOnce(), 1);
    }
}

TEST_F(ButtonTest, AClickScheduledLaterArrivesWholeAfterFramesOfWaiting) {
    const auto start = Engine().NowUs();
    // Times are in microseconds. The later click is scheduled first, and the log must still follow
    // the due times: 30 ms, then 50 ms.
    Eng::Input::ClickAt(start + 50'000, "Menu/Panel/Play");
    Eng::Input::ClickAt(start + 30'000, "Menu/Nowhere");
    // At 40 ms only the click on the missing path is due; 20 ms more bring the other.
    RunFor(40);
    EXPECT_EQ(clicks, 0);
    RunFor(20);

    EXPECT_EQ(clicks, 1);
    ExpectSequence(
        {{"input", "Menu/Nowhere", "Ignored", {{"kind", "click"}}}, {"input", "Menu/Panel/Play", "Click", {}}});
}

TEST_F(ButtonTest, ClickOnAPathWithoutAButtonIsIgnored) {
    // The panel exists but has no button, while the second path leads nowhere; both are recorded
    // as ignored and neither raises an error.
    Eng::Input::Click("Menu/Panel");
    Eng::Input::Click("Menu/Nowhere");
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Engine().Events().Find({"input", "", "Ignored", {{"kind", "click"}}}).size(), 2u);
}

TEST_F(ButtonTest, AThrowingListenerBecomesAnErrorLineAndTheFrameGoesOn) {
    button->OnClick().Subscribe([] { throw std::runtime_error("listener failed"); });
    // The counting listener from SetUp is still served, although another listener on the same
    // event throws.
    EXPECT_EQ(ClickOnce(), 1);
    ExpectErrorLine("Exception in OnClick of Menu/Panel/Play (Button): runtime_error: listener failed");
}

// A drag goes where touches reach, as a click does, and sets the value through the slider, which clamps it and
// tells its listeners.
TEST_F(ButtonTest, ADragSetsTheSliderAtItsPathOnlyWhereTouchesReachIt) {
    std::vector<float> changes;
    slider->ValueChanged().Subscribe([&](float value) { changes.push_back(value); });
    Eng::Input::DragSlider("Menu/Panel/Volume", 50.0f);
    RunFrames(1);
    // 150 lies above the maximum of 100 set in SetUp, so listeners are told 100. Three frames
    // cover the 20 ms delay.
    Eng::Input::DragSliderAt(Engine().NowUs() + 20'000, "Menu/Panel/Volume", 150.0f);
    RunFrames(3);
    EXPECT_EQ(changes, (std::vector<float>{50.0f, 100.0f}));
    ExpectLogged({"input", "Menu/Panel/Volume", "Drag", {{"value", "50"}}});

    // The first drag fails because the group is closed, the second also aims at an object without
    // a slider. The value stays at 100 and two ignored entries are left.
    panelGroup->SetInteractable(false);
    Eng::Input::DragSlider("Menu/Panel/Volume", 10.0f);
    Eng::Input::DragSlider("Menu/Panel/Play", 10.0f);
    RunFrames(1);
    EXPECT_EQ(slider->Value(), 100.0f);
    EXPECT_EQ(Engine().Events().Find({"input", "", "Ignored", {{"kind", "slider"}}}).size(), 2u);
}

}  // namespace
