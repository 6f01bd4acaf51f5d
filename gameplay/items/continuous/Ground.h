#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/items/continuous/ContinuousItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"

namespace Kavu::Brask::Gameplay::Items::Continuous {

// A stretch of walkable ground from its distance over its length on its level. A re-use re-stretches it before
// it moves, so its length is right when its placement completes.
class Ground : public ContinuousItem {
public:
    Ground(const Spawning::PathItems::Factories::Grounds::GroundParameters& parameters,
           Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory,
           std::shared_ptr<IContinuousPathItemController> continuousPathItemController);

    Platform::Async::Task<> ReUseAsync(Spawning::PathItems::Factories::Grounds::GroundParameters parameters) override;
    Items::ItemKind ItemKind() const override;
    Platform::Async::Task<> AwaitPositionedAsync() override;
    bool IsItBehindMe(const IHasDistance& target) const override;
    Platform::Async::Task<> SetPositionAsync(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance, std::int32_t groundLevel) override;
    void SetPosition(float distance) override;
    float Distance() const override;
    std::int32_t GroundLevel() const override;
    void Destroy() override;
    Platform::Engine::EventView<> Destroyed() override;

private:
    std::shared_ptr<Spawning::PathItems::IItem<>> _item;
};

}  // namespace Kavu::Brask::Gameplay::Items::Continuous
