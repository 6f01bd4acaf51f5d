/*
 * Names the main menu's two choices that are not episodes; `None` marks an episode answer.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::SafeSpaces::Menus::Main {

#define KAVU_MAIN_MENU_ITEM_KIND(X) X(None, 0) X(Upgrade, 1) X(Settings, 2)
KAVU_ENUM(MainMenuItemKind, std::int32_t, KAVU_MAIN_MENU_ITEM_KIND);

}  // namespace Kavu::Brask::SafeSpaces::Menus::Main
