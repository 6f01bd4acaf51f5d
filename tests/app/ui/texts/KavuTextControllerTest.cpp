/*
 * Checks the two ways a text controller can start. With no key, the label holds a placeholder and
 * the object is flattened to zero height until a text is set; with a key, the text and full scale
 * are there at once.
 */
#include "app/ui/texts/KavuTextController.h"

#include <gtest/gtest.h>

#include "app/texts/TextKey.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/TextLabel.h"
#include "tests/app/WidgetFixture.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
using Kavu::Brask::Application::Texts::TextKey;
using Kavu::Brask::Application::UI::Texts::KavuTextController;
using Kavu::Platform::UI::TextLabel;

class KavuTextControllerTest : public Kavu::Testing::WidgetFixture {};

TEST_F(KavuTextControllerTest, AnUnsetKeyStartsCollapsedAndTheFirstTextShowsIt) {
    const auto object = scene->CreateChild("Title");
    const auto label = object->AddComponent<TextLabel>();
    const auto text = object->AddComponent<KavuTextController>();
    EXPECT_EQ(label->Text(), "TEXT NOT FOUND");
    EXPECT_EQ(object->Transform().LocalScale(), (Eng::Vector3{1.0f, 0.0f, 1.0f}));

    const auto shown = text->SetTextAsync(TextKey::GameOver);
    EXPECT_EQ(label->Text(), "You died");
    // Text and scale are final before any time runs. The returned task takes longer: still pending
    // at 240 ms, complete by 250.
    EXPECT_EQ(object->Transform().LocalScale(), Eng::Vector3::One());
    RunFor(240);
    EXPECT_FALSE(shown.IsCompleted());
    RunFor(10);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
}

TEST_F(KavuTextControllerTest, AConfiguredKeyShowsItsTextAtOnce) {
    const auto object = scene->CreateChild("Title");
    const auto label = object->AddComponent<TextLabel>();
    // The lambda sets the key as part of adding the component, so it is there when the controller
    // first picks its text.
    object->AddComponent<KavuTextController>([](KavuTextController& c) { c._key = TextKey::Play; });
    EXPECT_EQ(label->Text(), "Play");
    EXPECT_EQ(object->Transform().LocalScale(), Eng::Vector3::One());
}

}  // namespace
