#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/texts/ITextProvider.h"
#include "core/di/KavuComponent.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiGroup.h"
#include "timing/pendulum/controllers/IPendulumController.h"
#include "timing/pendulum/controllers/PendulumBarCollectionController.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers {

// The timing bar's panel, transparent from its creation: opaque with the bars while a shown bar runs, then the
// judgement's word, then faded out.
class PendulumController : public Core::DI::Components::KavuComponent, public virtual IPendulumController {
public:
    using Interfaces = Platform::DI::List<IPendulumController>;

    static constexpr float FadeSeconds = 0.2f;
    static constexpr float PunchSeconds = 0.3f;
    static constexpr float PunchStrength = 0.1f;
    static constexpr std::int32_t PunchVibrato = 30;
    static constexpr float PunchRandomness = 90.0f;

    // The result text panel's fade group.
    std::shared_ptr<Platform::UI::UiGroup> _texts;
    std::shared_ptr<PendulumBarCollectionController> _bars;
    std::shared_ptr<Platform::UI::TextLabel> _toLateText;

    PendulumController();

    Platform::Async::Task<> HideAsync() override;
    void SetValue(std::int32_t percent) override;
    Platform::Async::Task<> StopPunchAsync() override;
    Platform::Async::Task<> SetTextAsync(Timings::Timing timing) override;
    void SetPercentOfPeriods(const std::vector<Timings::TimingPercent>& pendulumTimings) override;

    // Perfect "Flawlessly", Normal "Pray...", Bad "Wasted"; throws KavuException "Unknown timing" (datum
    // "timing") for anything else.
    std::string GetText(Timings::Timing timing) const;

    void OnWake() override;
    void OnDestroy() override;

private:
    Platform::UI::UiGroup& Group() const;
    PendulumBarCollectionController& Bars() const;
    Platform::UI::UiGroup& BarsGroup();

    std::shared_ptr<const Application::Texts::ITextProvider> _textProvider;
    std::shared_ptr<Platform::UI::UiGroup> _uiGroup;
    // The bars' own fade group, found at the first percent.
    std::shared_ptr<Platform::UI::UiGroup> _barsGroup;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Controllers
