/*
 * Lists the settings menu's answers and their numbers once, for KAVU_ENUM to build the type from.
 */
#pragma once

#include <cstdint>

#include "platform/text/Enum.h"

namespace Kavu::Brask::SafeSpaces::Menus::Settings {

#define KAVU_SETTINGS_MENU_ITEM_KIND(X) X(None, 0) X(Cancel, 1) X(ResetProgress, 2)
KAVU_ENUM(SettingsMenuItemKind, std::int32_t, KAVU_SETTINGS_MENU_ITEM_KIND);

}  // namespace Kavu::Brask::SafeSpaces::Menus::Settings
