/*
 * Counts the remaining keys down by one for a winning draw; a losing draw leaves the count for
 * later calls.
 */
#include "app/keys/KeysIssuer.h"

#include "core/utils/GlobalRandom.h"

namespace Kavu::Brask::Application::Keys {

bool KeysIssuer::TryIssue() {
    if (_remainingKeys <= 0) {
        return false;
    }
    if (!Core::Utils::GlobalRandom::IsLucky(IssueKeyPercent)) {
        return false;
    }
    --_remainingKeys;
    return true;
}

}  // namespace Kavu::Brask::Application::Keys
