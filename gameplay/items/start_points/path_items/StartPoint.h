#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/spawning/path_items/IDetectableItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::StartPoints::PathItems {

// Where an episode's run begins. No person detects it, so no handling loop ever reaches it.
class StartPoint : public virtual Spawning::PathItems::Custom::IDetectableItem,
                   public virtual Spawning::PathItems::IItem<Spawning::PathItems::Factories::Common::ItemParameters>,
                   public virtual Platform::Engine::Managed {
public:
    using Parameters = Spawning::PathItems::Factories::Common::ItemParameters;
    using Interfaces =
        Platform::DI::List<Spawning::PathItems::Custom::IDetectableItem, Spawning::PathItems::IItem<Parameters>>;

    StartPoint(const Parameters& parameters, Spawning::PathItems::IPathItemImplFactory& pathItemImplFactory);

    bool IsDetectableFor(const std::shared_ptr<Persons::PathItems::IPerson>& person) const override;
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
    Platform::Async::Task<> ReUseAsync(Parameters parameters) override;

private:
    std::shared_ptr<Spawning::PathItems::IItem<>> _item;
};

}  // namespace Kavu::Brask::Gameplay::Items::StartPoints::PathItems
