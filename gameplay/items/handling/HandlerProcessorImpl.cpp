/*
 * Walks a person along the path one item at a time: it races the nearest items, waits until one is
 * reached, runs the reaction for its kind and remembers it so the next race leaves it out. The two
 * public steps share this path and differ in whether they also wait for the item to be passed. A
 * step publishes its cancellation source in the owner for Dispose to cancel, and there is room for
 * one source, so steps must not overlap.
 */
#include "gameplay/items/handling/HandlerProcessorImpl.h"

#include <utility>

#include "core/utils/logs/GameLog.h"
#include "core/utils/logs/KavuException.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/positioning/gaps/LessThanGapInterval.h"
#include "persons/path_items/IPerson.h"
#include "platform/async/Waits.h"
#include "platform/engine/Managed.h"
#include "platform/text/NumberText.h"
#include "platform/text/ToText.h"

namespace Kavu::Brask::Gameplay::Items::Handling {

namespace Async = Platform::Async;
using Core::Utils::Logs::KavuException;

HandlerProcessorImpl::StepScope::StepScope(HandlerProcessorImpl& owner) : _owner(owner) {
    _owner._cancellationTokenSource = _source;
}

// Runs however the step ends, by return or by exception, so Dispose never cancels the source of a
// finished step.
HandlerProcessorImpl::StepScope::~StepScope() {
    _owner._cancellationTokenSource.reset();
}

// Takes the shared buffer out by swapping, which leaves the owner's list empty for as long as the
// loan lasts.
HandlerProcessorImpl::CandidatesLoan::CandidatesLoan(std::vector<DetectableItem>& owner) : _owner(owner) {
    _items.swap(_owner);
}

HandlerProcessorImpl::CandidatesLoan::~CandidatesLoan() {
    _items.clear();
    // The larger buffer goes back to the owner, so its memory serves the next step without a new
    // allocation.
    if (_owner.capacity() < _items.capacity()) {
        _owner.swap(_items);
    }
}

HandlerProcessorImpl::HandlerProcessorImpl(
    std::shared_ptr<IItemAwaiterProviderFactory> itemAwaiterProviderFactory,
    std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
    std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> instanceSetter,
    std::shared_ptr<Generated::Factories::ByKey::IItemHandlerFactory> reachedItemHandlerFactory,
    std::shared_ptr<Providers::IItemProvider> itemProvider,
    Platform::DI::Func<Persons::PathItems::IPerson> personFactory,
    std::shared_ptr<Generated::Factories::ByKey::IReachedItemGapFactory> reachedItemGapFactory,
    Platform::Async::CancellationToken scopeToken)
    : _gapAwaiter(std::move(gapAwaiter)),
      _gapToPassInterval(std::make_shared<Gaps::LessThanGapInterval>(GapToPass)),
      _instanceSetter(std::move(instanceSetter)),
      _itemAwaiterProviderFactory(std::move(itemAwaiterProviderFactory)),
      _itemProvider(std::move(itemProvider)),
      _personFactory(std::move(personFactory)),
      _reachedItemGapFactory(std::move(reachedItemGapFactory)),
      _reachedItemHandlerFactory(std::move(reachedItemHandlerFactory)),
      _scopeToken(std::move(scopeToken)) {}

// The item counts as handled only once its gap is passed as well; if the wait is cancelled, the
// last handled item stays unchanged. The passed item itself is returned as the award.
Async::Task<std::shared_ptr<Application::Scores::IAward>> HandlerProcessorImpl::AwaitNextItemPassedAsync() {
    const StepScope step(*this);
    const auto item = co_await HandleNextItemAsync(step.Source());
    co_await _gapAwaiter->AwaitGapAsync(_gapToPassInterval, item, _scopeToken);
    _scopeToken.ThrowIfCancellationRequested();
    Record(PassedVerb, item);
    _lastHandledItem = item;
    co_return item;
}

// Ends as soon as the reaction is done, with no wait for the gap and no record of passing.
Async::Task<> HandlerProcessorImpl::AwaitNextItemHandledAsync() {
    const StepScope step(*this);
    const auto item = co_await HandleNextItemAsync(step.Source());
    _lastHandledItem = item;
}

void HandlerProcessorImpl::Dispose() {
    // Calls the race of the step under way off; the scope's end, not a lost race, is what the step reports.
    if (_cancellationTokenSource) {
        _cancellationTokenSource->Cancel();
    }
    // Moved out first: releasing the person may run code that reads this loop.
    auto person = std::move(_person);
    // The moves leave both fields null at once, and a null person is how a step still waiting on
    // its race learns that the loop was disposed.
    auto lastHandledItem = std::move(_lastHandledItem);
}

Async::Task<HandlerProcessorImpl::DetectableItem> HandlerProcessorImpl::HandleNextItemAsync(
    Async::CancellationSource source) {
    // Made on the first step and kept for later ones.
    if (!_person) {
        _person = _personFactory();
    }
    const auto item = co_await AwaitReachedAsync(std::move(source));
    const auto handler = _reachedItemHandlerFactory->Create(item->ItemKind());
    Record(ReachedVerb, item);
    // Set before the reaction starts, so the reached item is already in place while the handler
    // runs.
    _instanceSetter->SetReached(item);
    co_await handler->HandleAsync(item);
    // A reaction may end its own scene (an episode's end loads the next one): the step ends with it.
    _scopeToken.ThrowIfCancellationRequested();
    co_return item;
}

void HandlerProcessorImpl::Record(std::string_view verb, const DetectableItem& item) const {
    // The player's loop only: what the player meets is what a run shows, and the enemies' loops step on without
    // a record's allocations.
    if (!_person || _person->ItemKind() != Items::ItemKind::Player) {
        return;
    }
    Core::Utils::Logs::GameLog::Record(Platform::Text::ToText(_person->ItemKind()), verb,
                                       {{std::string(ItemField), Platform::Text::ToText(item->ItemKind())},
                                        {std::string(DistanceField), Platform::Text::FormatFloat(item->Distance())}});
}

Async::Task<HandlerProcessorImpl::DetectableItem> HandlerProcessorImpl::AwaitReachedAsync(
    Async::CancellationSource source) {
    // The loan lasts across all the waits below, and its destructor returns the buffer on errors
    // too.
    CandidatesLoan candidates(_candidates);
    auto& closestItems = candidates.Items();
    _itemProvider->CollectClosestItems(_person, closestItems);
    // Shares the step's source, so when Dispose cancels it the race is called off.
    const auto itemAwaiterProvider = _itemAwaiterProviderFactory->Create(source);
    for (std::size_t i = 0; i < closestItems.size(); ++i) {
        const auto item = closestItems[i];
        // The item handled last may still be among the closest; without this skip it could win
        // again and be handled twice.
        if (Platform::Engine::SameObject(item, _lastHandledItem)) {
            continue;
        }
        itemAwaiterProvider->Add(item, _reachedItemGapFactory->Create(item->ItemKind())->GapToHandle());
        // Entrants are added one per frame, which spreads the work of a long list; a skipped item
        // costs no frame.
        co_await Async::NextFrame(_scopeToken);
    }
    const auto result = co_await itemAwaiterProvider->AwaitItemAsync();
    // Checked before the result, so a scope that has ended is reported as a cancellation and not
    // as a failed race.
    _scopeToken.ThrowIfCancellationRequested();
    if (!_person) {
        // Disposed while the race ran (its call-off is what ended it): the loop's end, not a lost race.
        throw Async::OperationCanceled();
    }
    if (!result.Success()) {
        throw KavuException("Failed to await next item")
            .SetData("person", _person->ItemKind())
            .SetData("lastHandledItem",
                     _lastHandledItem ? Platform::Text::ToText(_lastHandledItem->ItemKind()) : std::string());
    }
    co_return result.Item();
}

}  // namespace Kavu::Brask::Gameplay::Items::Handling
