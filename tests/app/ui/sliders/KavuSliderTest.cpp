/*
 * Checks a percent slider that works on a plain Slider of the same object: changes made through
 * either one are reported as ints, and a percent outside 0 to 100 throws.
 */
#include "app/ui/sliders/KavuSlider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Slider.h"
#include "tests/app/WidgetFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

using Kavu::Brask::Application::UI::Sliders::KavuSlider;
using Kavu::Platform::UI::Slider;
using Kavu::Testing::DataValue;
using Kavu::Testing::ExpectKavuException;

class KavuSliderTest : public Kavu::Testing::WidgetFixture {};

TEST_F(KavuSliderTest, TakesPercentsFrom0To100AndReportsWholeNumbers) {
    const auto object = scene->CreateChild("Music");
    const auto slider = object->AddComponent<Slider>();
    const auto percent = object->AddComponent<KavuSlider>();
    EXPECT_EQ(slider->MaxValue(), 100.0f);
    std::vector<int> reported;
    percent->ValueChanged().Subscribe([&](int value) { reported.push_back(value); });

    percent->SetPercent(100);
    // Set on the plain slider, past the percent check. 35.9 is reported as 35: the fraction is cut
    // off, where rounding would give 36.
    slider->SetValue(35.9f);
    percent->SetPercent(0);
    EXPECT_EQ(reported, (std::vector<int>{100, 35, 0}));

    for (const int wrong : {101, -1}) {
        SCOPED_TRACE(wrong);
        const auto data =
            ExpectKavuException([&] { percent->SetPercent(wrong); }, "Percent must be between 0 and 100", {"Percent"});
        EXPECT_EQ(DataValue(data, "Percent"), std::to_string(wrong));
    }
    // A refused percent must leave the slider as it was, at the 0 set before the loop.
    EXPECT_EQ(slider->Value(), 0.0f);
}

}  // namespace
