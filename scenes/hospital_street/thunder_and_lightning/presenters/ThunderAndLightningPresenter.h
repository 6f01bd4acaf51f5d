#pragma once

#include <cstdint>
#include <memory>

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/hospital_street/thunder_and_lightning/controllers/IThunderAndLightningController.h"

namespace Kavu::Brask::HospitalStreet::ThunderAndLightning::Presenters {

// A strike every StrikeIntervalMs from the start, the first one an interval after it, until disposal. The loop
// runs on a source of its own, not on the start's token: the disposal is what ends it, cancelled in its wait.
class ThunderAndLightningPresenter : public virtual Platform::DI::IAsyncStartEntry,
                                     public virtual Platform::DI::IDisposable,
                                     public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Controllers::IThunderAndLightningController>>;
    using Interfaces = Platform::DI::List<Platform::DI::IAsyncStartEntry, Platform::DI::IDisposable>;

    static constexpr std::int64_t StrikeIntervalMs = 1500;

    explicit ThunderAndLightningPresenter(
        std::shared_ptr<Controllers::IThunderAndLightningController> thunderAndLightningController);

    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken token) override;
    void Dispose() override;

private:
    Platform::Async::Task<> StrikeLoopAsync(Platform::Async::CancellationToken token);

    std::shared_ptr<Controllers::IThunderAndLightningController> _thunderAndLightningController;
    Platform::Async::CancellationSource _cancellationTokenSource;
};

}  // namespace Kavu::Brask::HospitalStreet::ThunderAndLightning::Presenters
