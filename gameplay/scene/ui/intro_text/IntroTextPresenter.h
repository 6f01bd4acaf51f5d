/*
 * Answers requests for an intro text with a task that is already finished. The container supplies
 * the cover and the text screen through the constructor, while the text provider comes from a
 * shared accessor. ShowAsync uses none of the three.
 */
#pragma once

#include <memory>

#include "app/texts/ITextProvider.h"
#include "app/texts/TextProvider.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "gameplay/scene/ui/intro_text/IIntroTextPresenter.h"
#include "gameplay/scene/ui/intro_text/IIntroTextScreenController.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::UI::IntroText {

// Holds what an intro text would need, and shows nothing: no scene asks for one.
class IntroTextPresenter : public virtual IIntroTextPresenter, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IIntroTextPresenter>;
    using Inject = Platform::DI::Args<std::shared_ptr<Fading::IFadingScreenController>,
                                      std::shared_ptr<IIntroTextScreenController>>;

    // The parameters follow the types and order of Inject, so change both together. The text
    // provider is not in that list: it is fetched while the presenter is built.
    IntroTextPresenter(std::shared_ptr<Fading::IFadingScreenController> fadingScreenController,
                       std::shared_ptr<IIntroTextScreenController> introTextScreenController)
        : _fadingScreenController(std::move(fadingScreenController)),
          _introTextScreenController(std::move(introTextScreenController)),
          _textProvider(Application::Texts::TextProvider::Instance()) {}

    // A caller that awaits this goes straight on, whatever the key; neither the cover nor the
    // label changes.
    Platform::Async::Task<> ShowAsync(Application::Texts::TextKey) override { return Platform::Async::CompletedTask(); }

private:
    std::shared_ptr<Fading::IFadingScreenController> _fadingScreenController;
    std::shared_ptr<IIntroTextScreenController> _introTextScreenController;
    std::shared_ptr<const Application::Texts::ITextProvider> _textProvider;
};

}  // namespace Kavu::Brask::Gameplay::UI::IntroText
