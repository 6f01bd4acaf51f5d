/*
 * Drives a health bar made of two sliders and checks how a value change is split between them. The
 * less slider shows the value before the increase and the greater one the value with the delta
 * added. The animated form is awaited and compared with the logged tweens, the plain form takes
 * effect at once, and both refuse a negative delta.
 */
#include "app/ui/bars/BarController.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/utils/values/ValueChange.h"
#include "platform/engine/Errors.h"
#include "platform/ui/Slider.h"
#include "tests/app/WidgetFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
using Kavu::Brask::Application::UI::Bars::BarController;
using Kavu::Brask::Core::Utils::Values::ValueChange;
using Kavu::Platform::UI::Slider;

class BarControllerTest : public Kavu::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        const auto object = scene->CreateChild("Health");
        greater = object->CreateChild("Greater")->AddComponent<Slider>();
        less = object->CreateChild("Less")->AddComponent<Slider>();
        bar = object->AddComponent<BarController>([&](BarController& b) {
            b._greaterSlider = greater;
            b._lessSlider = less;
        });
    }

    std::shared_ptr<Slider> greater;
    std::shared_ptr<Slider> less;
    std::shared_ptr<BarController> bar;
};

TEST_F(BarControllerTest, AnimatedDeltaFillsTheLessSliderThenGrowsTheGreaterOne) {
    // ValueChange takes the delta, the current value and the maximum: 2, 3 and 10 leave the less
    // slider at 3 and the greater one at 3 + 2 = 5.
    Await(bar->ShowDeltaAnimated(ValueChange(2, 3, 10), 0.5f));
    EXPECT_EQ(less->Value(), 3.0f);
    EXPECT_EQ(greater->Value(), 5.0f);
    EXPECT_EQ(greater->MaxValue(), 10.0f);

    // The mark limits the searches below to the second animation, so tweens of the first cannot be
    // counted.
    const auto mark = Engine().Events().Mark();
    Await(bar->ShowDeltaAnimated(ValueChange(3, 5, 10), 0.5f));
    EXPECT_EQ(less->Value(), 5.0f);
    EXPECT_EQ(greater->Value(), 8.0f);
    const auto& log = Engine().Events();
    EXPECT_EQ(log.Find({"tween", "Level/Health/Less", "SliderTo", {{"value", "5"}}}, mark).size(), 1u);
    EXPECT_EQ(
        log.Find({"tween", "Level/Health", "PunchScale", {{"punch", "(0, 1, 0)"}, {"seconds", "0.3"}}}, mark).size(),
        1u);

    // The same current value again changes nothing.
    const auto again = Engine().Events().Mark();
    // The delta differs from last time, but the current value is still 5 and that decides: no
    // tween takes the greater slider to 5 + 1 = 6.
    const auto same = bar->ShowDeltaAnimated(ValueChange(1, 5, 10), 0.5f);
    EXPECT_TRUE(same.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Find({"tween", "", "", {}}, again).empty());
}

TEST_F(BarControllerTest, NegativeDeltasAreNotImplemented) {
    EXPECT_THROW(bar->ShowDelta(ValueChange(-1, 5, 10)), Eng::NotImplementedError);
    EXPECT_THROW(Await(bar->ShowDeltaAnimated(ValueChange(-1, 5, 10), 0.5f)), Eng::NotImplementedError);
    bar->SetValue(ValueChange(0, 1, 10));
    bar->ShowDelta(ValueChange(2, 5, 10));
    EXPECT_EQ(greater->Value(), 7.0f);
    EXPECT_EQ(less->Value(), 5.0f);
}

}  // namespace
