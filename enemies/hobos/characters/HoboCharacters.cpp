/*
 * Plays Headgut's laugh and landing clips, both through the StopAndPlay that its sound controller
 * inherits.
 */
#include "enemies/hobos/characters/HoboCharacters.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Characters {

void HeadgutAnimationSoundController::Laugh() {
    StopAndPlay(_laughSound, false);
}

void HeadgutAnimationSoundController::Land() {
    StopAndPlay(_landSound, false);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Characters
