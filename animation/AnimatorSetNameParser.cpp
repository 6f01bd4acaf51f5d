/*
 * Extracts the part of a name that matches the set name pattern, compiling the expression once, at
 * first use.
 */
#include "animation/AnimatorSetNameParser.h"

namespace Kavu::Brask::Core::Animations {

const std::regex& AnimatorSetNameParser::SetNameRegex() {
    static const std::regex setNameRegex(Pattern.data(), Pattern.size(), std::regex::ECMAScript);
    return setNameRegex;
}

std::optional<std::string> AnimatorSetNameParser::TryMatchSetName(const std::string& name) {
    std::smatch match;
    // Searches anywhere in the name, so text around the match is allowed and dropped.
    if (!std::regex_search(name, match, SetNameRegex())) {
        return std::nullopt;
    }
    return match.str(0);
}

}  // namespace Kavu::Brask::Core::Animations
