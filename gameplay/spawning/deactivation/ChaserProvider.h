#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/utils/Argument.h"
#include "core/utils/GlobalRandom.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Spawning::Deactivation {

// A chaser's destruction forgets the current chaser, whichever chaser that is now: the subscription to a replaced
// chaser is never removed, so its later destruction clears the provider too. An issued chaser is told to refuse
// destruction first, so a scripted action under way is not cut short, and it stays current. The provider lets go
// of its chaser when its scope is disposed.
template <class TChaser>
class ChaserProvider : public virtual IChaserProvider<TChaser>,
                       public virtual Platform::DI::IDisposable,
                       public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IChaserProvider<TChaser>>;

    void StartChasing(std::shared_ptr<TChaser> chaser) override {
        Core::Utils::Argument::IsNotNull(chaser, "chaser");
        _chaser = chaser;
        chaser->Destroyed().Subscribe(Platform::Engine::BindWeak(this, &ChaserProvider::StopChasing));
    }

    void StopChasing() override { _chaser.reset(); }

    IssueChaserResult<TChaser> Get(std::int32_t avoidPercent) override {
        const auto chaser = _chaser;
        if (chaser && !Core::Utils::GlobalRandom::IsLucky(avoidPercent)) {
            chaser->DenyDestroy();
            return IssueChaserResult<TChaser>(true, chaser);
        }
        return IssueChaserResult<TChaser>(false, nullptr);
    }

    void Dispose() override {
        // Moved out first: releasing the chaser may run code that reads this provider.
        auto chaser = std::move(_chaser);
    }

private:
    std::shared_ptr<TChaser> _chaser;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Deactivation
