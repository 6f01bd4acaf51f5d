#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "animation_tables/factories/by_key/IReachedItemGapFactory.h"
#include "core/di/instances/IInstanceSetter.h"
#include "gameplay/items/IHandlerProcessor.h"
#include "gameplay/items/handling/IItemAwaiterProvider.h"
#include "gameplay/items/providers/IItemProvider.h"
#include "gameplay/positioning/gaps/IGapAwaiter.h"
#include "gameplay/positioning/gaps/IGapInterval.h"
#include "gameplay/spawning/path_items/IDetectableItem.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "platform/async/Cancellation.h"
#include "platform/di/Func.h"
#include "platform/di/IDisposable.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::PathItems {
struct IPerson;
}

namespace Kavu::Brask::Gameplay::Items::Handling {

// A walking person's loop, one step per call: reach the next item of the person's level, handle it by its kind,
// and in a full step wait until it is behind. The item just handled is never a candidate of the next step. One
// step at a time per person. At its scope's end it lets go of the person, which holds it through its facade, and
// the step under way ends cancelled, so that a person of an unloaded scene waits for nothing more.
class HandlerProcessorImpl : public virtual IHandlerProcessorImpl,
                             public virtual Platform::DI::IDisposable,
                             public virtual Platform::Engine::Managed {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<IItemAwaiterProviderFactory>, std::shared_ptr<Gaps::IGapAwaiter>,
                           std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>>,
                           std::shared_ptr<Generated::Factories::ByKey::IItemHandlerFactory>,
                           std::shared_ptr<Providers::IItemProvider>, Platform::DI::Func<Persons::PathItems::IPerson>,
                           std::shared_ptr<Generated::Factories::ByKey::IReachedItemGapFactory>,
                           Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<IHandlerProcessorImpl>;

    // The pass interval's maximum: an item is passed once it is this far behind.
    static constexpr float GapToPass = -2.0F;

    // The game's records (core/utils/logs/GameLog.h) of the player's loop, under the player's kind: an item reached,
    // before its reaction, and passed, once it is behind (the item's kind and its distance on the path).
    static constexpr std::string_view ReachedVerb = "ItemReached";
    static constexpr std::string_view PassedVerb = "ItemPassed";
    static constexpr std::string_view ItemField = "item";
    static constexpr std::string_view DistanceField = "distance";

    HandlerProcessorImpl(
        std::shared_ptr<IItemAwaiterProviderFactory> itemAwaiterProviderFactory,
        std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
        std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> instanceSetter,
        std::shared_ptr<Generated::Factories::ByKey::IItemHandlerFactory> reachedItemHandlerFactory,
        std::shared_ptr<Providers::IItemProvider> itemProvider,
        Platform::DI::Func<Persons::PathItems::IPerson> personFactory,
        std::shared_ptr<Generated::Factories::ByKey::IReachedItemGapFactory> reachedItemGapFactory,
        Platform::Async::CancellationToken scopeToken = {});

    Platform::Async::Task<std::shared_ptr<Application::Scores::IAward>> AwaitNextItemPassedAsync() override;
    Platform::Async::Task<> AwaitNextItemHandledAsync() override;

    void Dispose() override;

private:
    using DetectableItem = std::shared_ptr<Spawning::PathItems::Custom::IDetectableItem>;

    // Lends the loop's candidate list to one step: taken with its memory, given back emptied, so that a step
    // makes no list and holds the candidates no longer than its own reach. A second step under way meanwhile
    // would find the list taken and make its own.
    class CandidatesLoan {
    public:
        explicit CandidatesLoan(std::vector<DetectableItem>& owner);
        ~CandidatesLoan();
        CandidatesLoan(const CandidatesLoan&) = delete;
        CandidatesLoan& operator=(const CandidatesLoan&) = delete;

        std::vector<DetectableItem>& Items() { return _items; }

    private:
        std::vector<DetectableItem>& _owner;
        std::vector<DetectableItem> _items;
    };

    // Opens the step's cancellation source; its end, however it ends, clears it.
    class StepScope {
    public:
        explicit StepScope(HandlerProcessorImpl& owner);
        ~StepScope();
        StepScope(const StepScope&) = delete;
        StepScope& operator=(const StepScope&) = delete;

        Platform::Async::CancellationSource Source() const { return _source; }

    private:
        HandlerProcessorImpl& _owner;
        Platform::Async::CancellationSource _source;
    };

    // Reach, then handle: the item handled.
    Platform::Async::Task<DetectableItem> HandleNextItemAsync(Platform::Async::CancellationSource source);
    Platform::Async::Task<DetectableItem> AwaitReachedAsync(Platform::Async::CancellationSource source);
    void Record(std::string_view verb, const DetectableItem& item) const;

    std::shared_ptr<Gaps::IGapAwaiter> _gapAwaiter;
    std::shared_ptr<const Gaps::IGapInterval> _gapToPassInterval;
    std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> _instanceSetter;
    std::shared_ptr<IItemAwaiterProviderFactory> _itemAwaiterProviderFactory;
    std::shared_ptr<Providers::IItemProvider> _itemProvider;
    Platform::DI::Func<Persons::PathItems::IPerson> _personFactory;
    std::shared_ptr<Generated::Factories::ByKey::IReachedItemGapFactory> _reachedItemGapFactory;
    std::shared_ptr<Generated::Factories::ByKey::IItemHandlerFactory> _reachedItemHandlerFactory;
    std::optional<Platform::Async::CancellationSource> _cancellationTokenSource;
    DetectableItem _lastHandledItem;
    std::vector<DetectableItem> _candidates;
    std::shared_ptr<Persons::PathItems::IPerson> _person;
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay::Items::Handling
