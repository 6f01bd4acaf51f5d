#pragma once

#include <memory>

#include "core/di/KavuComponent.h"
#include "gameplay/scene/ui/fading/IFadingScreenController.h"
#include "platform/di/List.h"
#include "platform/ui/UiGroup.h"

namespace Kavu::Brask::Gameplay::UI::Fading {

// The black cover of a scene. It is made opaque when it wakes, so every scene that has one starts covered until
// its starter fades it out.
class FadingScreenController : public Core::DI::Components::KavuComponent, public virtual IFadingScreenController {
public:
    using Interfaces = Platform::DI::List<IFadingScreenController>;

    static constexpr float FadeDuration = 1.0f;

    Platform::Async::Task<> ShowAsync() override;
    Platform::Async::Task<> HideAsync() override;

    void OnWake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::UI::UiGroup> _uiGroup;
};

}  // namespace Kavu::Brask::Gameplay::UI::Fading
