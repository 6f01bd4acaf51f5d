/*
 * Puts an image, a label and both red controllers on one scene object and checks that each
 * controller colours the element of its own kind. The elements are added before the controllers,
 * and the colours are read with no time run in between.
 */
#include <gtest/gtest.h>

#include "app/ui/colors/RedImageColorController.h"
#include "app/ui/colors/RedTextColorController.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "tests/app/WidgetFixture.h"

namespace {

namespace Colors = Kavu::Brask::Application::UI::Colors;
namespace UI = Kavu::Platform::UI;

class RedColorControllersTest : public Kavu::Testing::WidgetFixture {};

TEST_F(RedColorControllersTest, PaintTheirElementTheGameRed) {
    const auto object = scene->CreateChild("Warning");
    const auto image = object->AddComponent<UI::Image>();
    const auto label = object->AddComponent<UI::TextLabel>();
    object->AddComponent<Colors::RedImageColorController>();
    object->AddComponent<Colors::RedTextColorController>();
    EXPECT_EQ(image->Color().ToHtml(), "#F11C1CFF");
    EXPECT_EQ(label->Color().ToHtml(), "#F11C1CFF");
}

}  // namespace
