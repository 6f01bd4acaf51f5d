#pragma once

#include <memory>

#include "gameplay/items/handling/IItemAwaiterProvider.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "platform/async/Pooled.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Handling {

// One reach race of one step. Ties among waits complete when the race starts go to the candidate added first.
// A race and its lists come from the pool: a person starts one every step.
class ItemAwaiterProvider : public virtual IItemAwaiterProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IItemAwaiterProvider>;

    ItemAwaiterProvider(Platform::Async::CancellationSource cancellationTokenSource,
                        std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter);

    void Add(std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem> item,
             std::shared_ptr<const Gaps::IGapInterval> gapToAwait) override;
    Platform::Async::Task<ItemAwaiterResult> AwaitItemAsync() override;

private:
    Platform::Async::Task<ItemAwaiterResult> RaceAsync();

    Platform::Async::CancellationSource _cancellationTokenSource;
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    Platform::Async::PooledVector<Platform::Async::Task<>> _tasks;
    Platform::Async::PooledVector<std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem>> _items;
};

class ItemAwaiterProviderFactory : public virtual IItemAwaiterProviderFactory,
                                   public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Gaps::IGapAwaiter>>;
    using Interfaces = Platform::DI::List<IItemAwaiterProviderFactory>;

    explicit ItemAwaiterProviderFactory(std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter);

    std::shared_ptr<IItemAwaiterProvider> Create(Platform::Async::CancellationSource cancellationTokenSource) override;

private:
    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
};

}  // namespace Kavu::Brask::Gameplay::Items::Handling
