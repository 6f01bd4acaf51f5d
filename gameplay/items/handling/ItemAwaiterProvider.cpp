/*
 * Runs one race between gap waits and turns its end into a result. Add starts a wait on the shared
 * cancellation source and files its item at the same index; AwaitItemAsync then takes the first
 * wait to complete, looks up its item and cancels the source to end the losers. Candidates must be
 * added before the race is awaited.
 */
#include "gameplay/items/handling/ItemAwaiterProvider.h"

#include <utility>

#include "core/utils/logs/KavuException.h"
#include "platform/async/WhenAny.h"

namespace Kavu::Brask::Gameplay::Items::Handling {

namespace Async = Platform::Async;
using Core::Utils::Logs::KavuException;
using Spawning::PathItems::Custom::IDetectableItem;

ItemAwaiterProvider::ItemAwaiterProvider(Async::CancellationSource cancellationTokenSource,
                                         std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter)
    : _cancellationTokenSource(std::move(cancellationTokenSource)), _gapAwaiter(std::move(gapAwaiter)) {}

void ItemAwaiterProvider::Add(std::shared_ptr<IDetectableItem> item,
                              std::shared_ptr<const Gaps::IGapInterval> gapToAwait) {
    // The item is copied into the wait first and moved into the list after. Both lists grow
    // together, so that the task at index 1 belongs to the item at index 1.
    _tasks.push_back(_gapAwaiter->AwaitGapAsync(std::move(gapToAwait), item, _cancellationTokenSource.Token()));
    _items.push_back(std::move(item));
}

Async::Task<ItemAwaiterResult> ItemAwaiterProvider::AwaitItemAsync() {
    if (_tasks.empty()) {
        throw KavuException("No tasks to await");
    }
    return RaceAsync();
}

Async::Task<ItemAwaiterResult> ItemAwaiterProvider::RaceAsync() {
    int index = -1;
    try {
        index = co_await Async::WhenAny(_tasks);
    } catch (const Async::OperationCanceled&) {
        // A wait ends cancelled only when someone called the race off; that is a result, not a failure. A
        // cancellation from anywhere else stays one.
        if (!_cancellationTokenSource.IsCancellationRequested()) {
            throw;
        }
    }
    // Checked after a normal win too: the source may be cancelled between a wait's completion and
    // this point, and then no item is reported. It also keeps the index of -1, left by a caught
    // cancellation, from reaching the list.
    if (_cancellationTokenSource.IsCancellationRequested()) {
        co_return ItemAwaiterResult(nullptr, false);
    }
    auto item = _items[static_cast<std::size_t>(index)];
    _cancellationTokenSource.Cancel();
    co_return ItemAwaiterResult(std::move(item), true);
}

ItemAwaiterProviderFactory::ItemAwaiterProviderFactory(std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter)
    : _gapAwaiter(std::move(gapAwaiter)) {}

std::shared_ptr<IItemAwaiterProvider> ItemAwaiterProviderFactory::Create(
    Async::CancellationSource cancellationTokenSource) {
    return Async::MakePooled<ItemAwaiterProvider>(std::move(cancellationTokenSource), _gapAwaiter);
}

}  // namespace Kavu::Brask::Gameplay::Items::Handling
