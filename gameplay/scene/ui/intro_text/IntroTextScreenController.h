/*
 * Writes the intro text into a label assigned by content. Show and Hide both reach it through
 * Label(), which turns a label that is unset or already released into an error naming the scene
 * object.
 */
#pragma once

#include <memory>
#include <string>

#include "core/di/KavuComponent.h"
#include "gameplay/scene/ui/intro_text/IIntroTextScreenController.h"
#include "platform/di/List.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace Kavu::Brask::Gameplay::UI::IntroText {

class IntroTextScreenController : public Core::DI::Components::KavuComponent,
                                  public virtual IIntroTextScreenController {
public:
    using Interfaces = Platform::DI::List<IIntroTextScreenController>;

    // Set by content.
    std::shared_ptr<Platform::UI::TextLabel> _text;

    void Show(std::string text) override { Label().SetText(std::move(text)); }
    // Only the text is emptied; the label itself is not deactivated here.
    void Hide() override { Label().SetText(""); }

    // From here on Show and Hide throw.
    void OnDestroy() override { _text.reset(); }

private:
    Platform::UI::TextLabel& Label() const {
        if (!_text) {
            throw Platform::Engine::MissingReferenceError("The text of " + SceneObject().Name() + " is not set");
        }
        return *_text;
    }
};

}  // namespace Kavu::Brask::Gameplay::UI::IntroText
