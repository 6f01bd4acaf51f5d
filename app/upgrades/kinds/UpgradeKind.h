/*
 * Defines the upgrade kinds once, as a macro list of names and numbers that KAVU_ENUM takes.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::Application::Upgrades::Kinds {

#define KAVU_UPGRADE_KIND(X) X(None, 0) X(Health, 1) X(DamagePerHit, 2) X(Reaction, 3)
KAVU_ENUM(UpgradeKind, std::int32_t, KAVU_UPGRADE_KIND);

}  // namespace Kavu::Brask::Application::Upgrades::Kinds
