/*
 * Checks that a fill bar keeps what is written to it and also records the write as an event under
 * its object's path. The fixture builds a Hud scene with one bar; the test makes three writes,
 * then compares the getters and the recorded sequence, which follows the order of the writes.
 * Segment lists are recorded as runs.
 */
#include "platform/ui/FillBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace UI = Kavu::Platform::UI;

class FillBarTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine().BuildScene("Hud",
                            [&](Eng::Scene& scene) { bar = scene.CreateChild("Bar")->AddComponent<UI::FillBar>(); });
    }

    std::shared_ptr<UI::FillBar> bar;
};

TEST_F(FillBarTest, EveryWriteIsKeptAndRecordedWithSegmentListsAsRuns) {
    const auto red = UI::Color{1.0f, 0.0f, 0.0f, 1.0f};
    const auto green = UI::Color{0.0f, 1.0f, 0.0f, 1.0f};
    const auto early = std::make_shared<const UI::Sprite>(UI::Sprite{"Early"});
    const auto perfect = std::make_shared<const UI::Sprite>(UI::Sprite{"Perfect"});

    bar->SetValue(101);
    bar->SetSegmentColors({red, green, green, red});
    bar->SetSegmentIcons({early, perfect, perfect, nullptr});

    EXPECT_EQ(bar->Value(), 101);
    EXPECT_EQ(bar->SegmentColors(), (std::vector<UI::Color>{red, green, green, red}));
    // A wrong size stops the test here, before index 1 is read.
    ASSERT_EQ(bar->SegmentIcons().size(), 4u);
    EXPECT_EQ(bar->SegmentIcons()[1], perfect);
    // Only equal neighbours merge: red, green, green, red gives runs of 1, 2 and 1 with red listed
    // twice, while count still holds all 4 segments. The null icon forms a run with an empty name,
    // which leaves the bare *1.
    ExpectSequence({
        {.channel = "ui", .subject = "Hud/Bar", .verb = "SetValue", .fields = {{"value", "101"}}},
        {.channel = "ui",
         .subject = "Hud/Bar",
         .verb = "SetSegmentColors",
         .fields = {{"count", "4"}, {"colors", "#FF0000FF*1,#00FF00FF*2,#FF0000FF*1"}}},
        {.channel = "ui",
         .subject = "Hud/Bar",
         .verb = "SetSegmentIcons",
         .fields = {{"count", "4"}, {"icons", "Early*1,Perfect*2,*1"}}},
    });
}

TEST_F(FillBarTest, RunsTextOfNothingIsEmpty) {
    EXPECT_EQ(UI::FillBar::RunsText({}), "");
    EXPECT_EQ(UI::FillBar::RunsText({"a"}), "a*1");
}

}  // namespace
