#pragma once

#include <cstdint>
#include <memory>

#include "app/ads/stubs/IStubAdsController.h"
#include "core/di/KavuComponent.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/scenes/Template.h"

namespace Kavu::Brask::Application::Ads::Stubs {

// Shows a placeholder object in place of a network interstitial.
class StubAdsController : public Core::DI::Components::KavuComponent, public virtual IStubAdsController {
public:
    using Interfaces = Platform::DI::List<IStubAdsController>;

    static constexpr std::int64_t ShowMs = 2000;

    // Set by content.
    std::shared_ptr<const Platform::Scenes::Template> _stubObject;

    Platform::Async::Task<> ShowAsync() override;

    void OnDestroy() override { _stubObject.reset(); }
};

}  // namespace Kavu::Brask::Application::Ads::Stubs
