/*
 * Reduces a container's origin text to the first word that a space follows, and answers with a
 * fixed text when there is no container, no origin or no such word.
 */
#include "core/di/lifetime_scopes/ObjectResolverExtensions.h"

#include <regex>

#include "platform/di/IResolver.h"

namespace Kavu::Brask::Core::DI::LifetimeScopes {
namespace {

// "(?<name>[^ ]+) ": the named group is group 1 in ECMAScript syntax.
const std::regex& ApplicationOriginRegex() {
    // "Lobby (Scope)" gives "Lobby" and "Main Menu (Scope)" gives just "Main"; "Lobby" alone has
    // no space after it and does not match.
    static const std::regex regex("([^ ]+) ");
    return regex;
}

}  // namespace

std::string ObjectResolverExtensions::GetOriginDisplayName(const Platform::DI::IResolver* objectResolver) {
    if (objectResolver == nullptr) {
        return "Origin is null";
    }
    const auto origin = objectResolver->OriginText();
    if (origin.empty()) {
        return "Origin is null or empty";
    }
    std::smatch match;
    if (std::regex_search(origin, match, ApplicationOriginRegex())) {
        return match[1].str();
    }
    return "Cannot parse applicationOrigin: " + origin;
}

}  // namespace Kavu::Brask::Core::DI::LifetimeScopes
