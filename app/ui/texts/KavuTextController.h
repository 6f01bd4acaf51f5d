#pragma once

#include <memory>

#include "app/texts/ITextProvider.h"
#include "app/texts/TextKey.h"
#include "app/ui/texts/IKavuTextController.h"
#include "core/di/KavuComponent.h"
#include "platform/di/List.h"
#include "platform/ui/TextLabel.h"

namespace Kavu::Brask::Application::UI::Texts {

// A label set from the text table. One configured with None starts collapsed.
class KavuTextController : public Core::DI::Components::KavuComponent, public virtual IKavuTextController {
public:
    using Interfaces = Platform::DI::List<IKavuTextController>;

    Application::Texts::TextKey _key = Application::Texts::TextKey::None;

    KavuTextController();

    // Sets the text and shows the label at once.
    void SetText(Application::Texts::TextKey key);
    // SetText, then the 0.25 s scale-in of the label (already at full size, so a 0.25 s wait).
    Platform::Async::Task<> SetTextAsync(Application::Texts::TextKey key) override;

    void OnWake() override;
    void OnDestroy() override;

private:
    Platform::UI::TextLabel& Label() const;

    std::shared_ptr<const Application::Texts::ITextProvider> _textProvider;
    std::shared_ptr<Platform::UI::TextLabel> _text;
};

}  // namespace Kavu::Brask::Application::UI::Texts
