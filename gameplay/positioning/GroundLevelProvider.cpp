/*
 * Turns a storey and a sub-level into a floor height and gives it to the vertical position
 * provider as the lowest position. The level setters change the requested level and then run
 * UpdateFloor, so the floor moves at once. The level that the getters report follows only when the
 * Grounded event arrives. Between a change and the landing, readers therefore still see the old
 * level over an already moved floor.
 */
#include "gameplay/positioning/GroundLevelProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/di/lifetime_scopes/ObjectResolverExtensions.h"
#include "core/utils/logs/KavuException.h"
#include "core/utils/logs/KavuLogger.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay {

using Core::Utils::Logs::KavuException;
using Core::Utils::Logs::KavuLogger;

GroundLevelProvider::GroundLevelProvider(const std::shared_ptr<Platform::DI::IResolver>& resolver,
                                         std::shared_ptr<IPathFollower> pathFollower,
                                         std::shared_ptr<IVerticalPositionProvider> verticalPositionProvider)
    : _origin(Core::DI::LifetimeScopes::ObjectResolverExtensions::GetOriginDisplayName(resolver.get())),
      _pathFollower(std::move(pathFollower)),
      _verticalPositionProvider(std::move(verticalPositionProvider)) {}

void GroundLevelProvider::Initialize() {
    _verticalPositionProvider->Grounded().Subscribe(Platform::Engine::BindWeak(this, &GroundLevelProvider::OnGrounded));
}

// Puts the owner straight onto the current floor, with no fall in between.
void GroundLevelProvider::SetGrounded() {
    _verticalPositionProvider->SetVerticalPosition(_currentGroundPositionY);
}

void GroundLevelProvider::IncreaseGroundLevel() {
    ++_groundLevel;
    UpdateFloor();
}

// Sets the storey outright but leaves the sub-level as it was: level 1 while at HangOverChasm
// gives 2.23 - 1.4 = 0.83 above the path's original height.
void GroundLevelProvider::SetGroundLevel(std::int32_t groundLevel) {
    _groundLevel = groundLevel;
    UpdateFloor();
}

void GroundLevelProvider::SetGroundSubLevel(Gameplay::GroundSubLevel groundSubLevel, std::int32_t groundLevelChange) {
    // An unknown sub-level fails before anything changes.
    static_cast<void>(GetOffset(groundSubLevel));
    _currentGroundSubLevel = groundSubLevel;
    // The change is added to the requested level, not to the applied one, so changes made before a
    // landing add up: two of -1 from level 0 give -2.
    _groundLevel += groundLevelChange;
    UpdateFloor();
}

// Raises a height below the floor to the floor and returns a higher one as it is.
float GroundLevelProvider::GetNormalizedPositionY(float positionY) const {
    return std::max(positionY, _currentGroundPositionY);
}

float GroundLevelProvider::GetOffset(Gameplay::GroundSubLevel groundSubLevel) {
    for (const auto& row : GroundSubLevels) {
        if (row.groundSubLevel == groundSubLevel) {
            return row.offset;
        }
    }
    throw KavuException("Invalid ground sub level").SetData("CurrentGroundSubLevel", groundSubLevel);
}

void GroundLevelProvider::UpdateFloor() {
    // For level 2 at TopOfBuilding and an original height of 0, this gives 15.1 + 2 * 2.23 =
    // 19.56.
    const float y = GetOffset(_currentGroundSubLevel) + static_cast<float>(_groundLevel) * GroundLevelHeight +
                    _pathFollower->OriginalY();
    _currentGroundPositionY = y;
    // The provider gets the same y as the field above, so SetGrounded and GetNormalizedPositionY
    // agree with its minimum.
    _verticalPositionProvider->SetMinVerticalPosition(y);
    KavuLogger::With("GroundLevelProvider", fmt::format("Set ground level to [{0}-{1}]", _groundLevel,
                                                        Platform::Text::EnumName(_currentGroundSubLevel)))
        .SetData("Origin", _origin)
        .SetData("YPosition", y)
        .Log();
}

void GroundLevelProvider::OnGrounded() {
    // Copies whatever is requested at the moment of landing, so several changes made in the air
    // become visible as one.
    _appliedGroundLevel = _groundLevel;
    _appliedGroundSubLevel = _currentGroundSubLevel;
}

}  // namespace Kavu::Brask::Gameplay
