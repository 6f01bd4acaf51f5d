/*
 * Keeps the ground level twice: as requested, which decides the floor, and as applied, which
 * outside readers get. The floor height is the sum of a sub-level offset from a fixed table, the
 * storey times a fixed height, and the path's original height. Initialize must run before the
 * first landing, since only the subscription made there updates the applied pair.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gameplay/positioning/IGroundLevelProvider.h"
#include "gameplay/positioning/IPathFollower.h"
#include "gameplay/positioning/IVerticalPositionProvider.h"
#include "platform/di/IInitializeEntry.h"
#include "platform/di/IResolver.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

class GroundLevelProvider : public virtual IGroundLevelProvider,
                            public virtual Platform::DI::IInitializeEntry,
                            public virtual Platform::Engine::Managed {
public:
    // The height of one storey, in the same units as positions. Level 3 lies 6.69 above level 0,
    // and a negative level lies below it.
    static constexpr float GroundLevelHeight = 2.23f;

    struct GroundSubLevelOffset {
        Gameplay::GroundSubLevel groundSubLevel;
        float offset;
    };
    // GetOffset searches these rows by sub-level, so their order does not matter. The four values
    // of the enum each have a row; a value added there needs one here too, with the array size
    // raised, or GetOffset throws for it.
    static constexpr std::array<GroundSubLevelOffset, 4> GroundSubLevels{{
        {.groundSubLevel = GroundSubLevel::Zero, .offset = 0.0f},
        {.groundSubLevel = GroundSubLevel::HangOverChasm, .offset = -1.4f},
        {.groundSubLevel = GroundSubLevel::BottomOfChasm, .offset = -10.0f},
        {.groundSubLevel = GroundSubLevel::TopOfBuilding, .offset = 15.1f},
    }};

    using Inject = Platform::DI::Args<std::shared_ptr<Platform::DI::IResolver>, std::shared_ptr<IPathFollower>,
                                      std::shared_ptr<IVerticalPositionProvider>>;
    using Interfaces = Platform::DI::List<IGroundLevelProvider, Platform::DI::IInitializeEntry>;

    // Takes the origin's name and lets the resolver go: holding its own container would keep the scope alive.
    GroundLevelProvider(const std::shared_ptr<Platform::DI::IResolver>& resolver,
                        std::shared_ptr<IPathFollower> pathFollower,
                        std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider);

    // Subscribes the landing handler, which applies the pending level; it needs an owner to be held weakly.
    void Initialize() override;

    Gameplay::GroundSubLevel AppliedGroundSubLevel() const override { return _appliedGroundSubLevel; }
    void SetGrounded() override;
    // Goes up one storey and keeps the sub-level.
    void IncreaseGroundLevel() override;
    void SetGroundLevel(std::int32_t groundLevel) override;
    // Replaces the sub-level but shifts the storey by the given change, where SetGroundLevel sets
    // it outright.
    void SetGroundSubLevel(Gameplay::GroundSubLevel groundSubLevel, std::int32_t groundLevelChange) override;
    float GetNormalizedPositionY(float positionY) const override;
    // The level of the last landing, which may lag behind the one last set.
    std::int32_t GroundLevel() const override { return _appliedGroundLevel; }

    // The offset of a sub-level; "Invalid ground sub level" for a value the table lacks.
    static float GetOffset(Gameplay::GroundSubLevel groundSubLevel);

private:
    void UpdateFloor();
    void OnGrounded();

    // A copy of the name, used for the log entry in UpdateFloor.
    std::string _origin;
    std::shared_ptr<IPathFollower> _pathFollower;
    std::shared_ptr<IVerticalPositionProvider> _verticalPositionProvider;
    // Stays 0 until the first level change, whatever the path's original height, because only
    // UpdateFloor writes it.
    float _currentGroundPositionY = 0.0f;
    Gameplay::GroundSubLevel _currentGroundSubLevel = GroundSubLevel::Zero;
    // The requested storey, paired with _currentGroundSubLevel; both may be ahead of the applied
    // pair below.
    std::int32_t _groundLevel = 0;
    // Written only in OnGrounded, together with the applied sub-level, so that the two describe
    // the same landing.
    std::int32_t _appliedGroundLevel = 0;
    Gameplay::GroundSubLevel _appliedGroundSubLevel = GroundSubLevel::Zero;
};

}  // namespace Kavu::Brask::Gameplay
