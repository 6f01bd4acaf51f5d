#pragma once

#include <memory>

#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "animation_tables/factories/by_key/IReachedItemGapFactory.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "gameplay/positioning/gaps/IReachedItemGap.h"
#include "gameplay/positioning/gaps/PositiveReachedItemGap.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"
#include "tests/integration/PlayerApplicationStandIn.h"

namespace Kavu::Testing::Integration {

namespace DI = Platform::DI;
namespace Eng = Platform::Engine;
namespace Gameplay = Brask::Gameplay;

// The reactions of the player (its tables by item kind) are not written yet; until they are, an empty reaction table
// above the player's scope lets its handling loop be made. A reached item would fail loudly.
template <class TFactory, class T>
class EmptyTable : public virtual TFactory, public virtual Eng::Managed {
public:
    std::shared_ptr<T> Create(Gameplay::Items::ItemKind) override { throw Eng::NotImplementedError(); }
    bool TryCreate(Gameplay::Items::ItemKind, std::shared_ptr<T>&) override { return false; }
};
using NoReactions =
    EmptyTable<Brask::Generated::Factories::ByKey::IItemHandlerFactory, Gameplay::Items::Handling::IItemHandler>;

// Every kind is reached at the default distance, so the player's loop can run towards an item it never reaches
// within a test.
class DefaultReachGaps : public virtual Brask::Generated::Factories::ByKey::IReachedItemGapFactory,
                         public virtual Eng::Managed {
public:
    std::shared_ptr<Gameplay::Gaps::IReachedItemGap> Create(Gameplay::Items::ItemKind) override { return _gap; }
    bool TryCreate(Gameplay::Items::ItemKind, std::shared_ptr<Gameplay::Gaps::IReachedItemGap>& gap) override {
        gap = _gap;
        return true;
    }

private:
    std::shared_ptr<Gameplay::Gaps::IReachedItemGap> _gap = std::make_shared<Gameplay::Gaps::PositiveReachedItemGap>();
};

// What the application gives a scene that spawns the real player, with the stand-ins for the player's reactions; the
// scene's own spawner spawns the player.
class ReactionlessApplicationStandIn : public PlayerApplicationStandIn {
public:
    std::shared_ptr<NoReactions> reactions = std::make_shared<NoReactions>();
    std::shared_ptr<DefaultReachGaps> reachGaps = std::make_shared<DefaultReachGaps>();

    void Configure(DI::ContainerBuilder& builder) override {
        PlayerApplicationStandIn::Configure(builder);
        builder.RegisterInstance(reactions).As<Brask::Generated::Factories::ByKey::IItemHandlerFactory>();
        // The player's gap awaiter comes with its exchanges with enemies, not written yet either; scoped, each
        // person's scope that resolves it makes its own over its own gap calculator.
        builder.Register<Gameplay::Gaps::GapAwaiter>(DI::Lifetime::Scoped).AsInterfaces();
        builder.RegisterInstance(reachGaps).As<Brask::Generated::Factories::ByKey::IReachedItemGapFactory>();
    }
};

}  // namespace Kavu::Testing::Integration
