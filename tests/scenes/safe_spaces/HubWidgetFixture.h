/*
 * Builds small trees of scene objects that carry the hub's widgets, and reads back what a player
 * would see of them. The builders add the platform component first and then the controller that
 * works on it, and they pass the parts to the controller's fields in the setup callback. The
 * readers go the other way, from a controller to the platform component on its scene object, so
 * they work for widgets built as these builders do.
 */
#pragma once

#include <memory>
#include <string>

#include "app/ui/bars/BarController.h"
#include "app/ui/buttons/KavuButtonController.h"
#include "app/ui/screens/ScreenController.h"
#include "app/ui/texts/KavuTextController.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiGroup.h"
#include "tests/app/WidgetFixture.h"

namespace Kavu::Testing {

// The hub's widgets built as content builds them: screens over UI groups, buttons with a speaker and a caption.
class HubWidgetFixture : public WidgetFixture {
protected:
    using Button = Brask::Application::UI::Buttons::KavuButtonController;
    using Text = Brask::Application::UI::Texts::KavuTextController;
    using Screen = Brask::Application::UI::Screens::ScreenController;

    static std::shared_ptr<Screen> AddScreen(Platform::Engine::SceneObject& object) {
        // The group sits on the same object as the screen, which is where Alpha() looks for it.
        object.AddComponent<Platform::UI::UiGroup>();
        return object.AddComponent<Screen>();
    }

    static std::shared_ptr<Text> AddText(Platform::Engine::SceneObject& parent, const std::string& name) {
        const auto object = parent.CreateChild(name);
        object->AddComponent<Platform::UI::TextLabel>();
        return object->AddComponent<Text>();
    }

    static std::shared_ptr<Button> AddButton(Platform::Engine::SceneObject& parent, const std::string& name) {
        const auto object = parent.CreateChild(name);
        const auto button = object->AddComponent<Platform::UI::Button>();
        AddSpeaker(*object);
        // The caption is a child object with a label of its own, so the button's text can be set
        // and read apart from the button.
        const auto caption = AddText(*object, "Caption");
        return object->AddComponent<Button>([&](Button& c) {
            c._button = button;
            c._text = caption;
        });
    }

    static std::shared_ptr<Platform::UI::TextLabel> AddLabel(Platform::Engine::SceneObject& parent,
                                                             const std::string& name) {
        return parent.CreateChild(name)->AddComponent<Platform::UI::TextLabel>();
    }

    static std::shared_ptr<Brask::Application::UI::Bars::BarController> AddBar(Platform::Engine::SceneObject& parent,
                                                                               const std::string& name) {
        const auto object = parent.CreateChild(name);
        // The two sliders are separate children, named Greater and Less, and a test can find them
        // by these paths below the bar.
        const auto greater = object->CreateChild("Greater")->AddComponent<Platform::UI::Slider>();
        const auto less = object->CreateChild("Less")->AddComponent<Platform::UI::Slider>();
        return object->AddComponent<Brask::Application::UI::Bars::BarController>(
            [&](Brask::Application::UI::Bars::BarController& bar) {
                bar._greaterSlider = greater;
                bar._lessSlider = less;
            });
    }

    // Reads the label itself rather than a value held by the controller, so it shows the text that
    // was really set. The button's _text must not be null.
    static std::string Caption(const Button& button) {
        return button._text->SceneObject().FindComponent<Platform::UI::TextLabel>()->Text();
    }

    // Accepts any component of the screen's object. The object needs a UiGroup, since the result
    // of the lookup is used without a check.
    static float Alpha(const Platform::Engine::Component& component) {
        return component.SceneObject().FindComponent<Platform::UI::UiGroup>()->Alpha();
    }
};

}  // namespace Kavu::Testing
