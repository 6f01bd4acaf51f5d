/*
 * Composes the log lines of an animation group in a memory buffer and passes them to the logger as
 * a view. Both entry points write the vocabulary and a dot, let one helper add the parameter, and
 * hand the finished text on.
 */
#include "animation/AnimationGroupLog.h"

#include <iterator>

#include <fmt/format.h>

#include "core/utils/logs/KavuLogger.h"
#include "platform/text/Enum.h"

namespace Kavu::Brask::Core::Animations {
namespace {

using Parameter = Generated::Enums::Animators::Parameters::AnimatorParameter;

// The first member with an equal value gives the name, so of two names for one value the earlier
// listed is used.
void AppendKeyName(fmt::memory_buffer& text, Parameter key) {
    for (const auto& member : Platform::Text::EnumMembers<Parameter>()) {
        if (member.value == key) {
            text.append(member.name.data(), member.name.data() + member.name.size());
            return;
        }
    }
    // A value without a member is still logged, as its number: an unnamed 7 ends a reset line with
    // ".7".
    fmt::format_to(std::back_inserter(text), "{0}", static_cast<std::int32_t>(key));
}

// The texts go to the logger, which drops everything but fatal lines.
void Log(const fmt::memory_buffer& text) {
    // The buffer has no terminating null, so its length travels with it.
    Utils::Logs::KavuLogger::Log(AnimationGroupLog::LogCategory, std::string_view(text.data(), text.size()));
}

}  // namespace

void AnimationGroupLog::StartAnimation(std::string_view vocabulary, Parameter key, std::int32_t randomValue) {
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "StartAnimation {0}.", vocabulary);
    AppendKeyName(text, key);
    fmt::format_to(std::back_inserter(text), ": {0}", randomValue);
    Log(text);
}

void AnimationGroupLog::ResetAnimation(std::string_view vocabulary, Parameter key) {
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "ResetAnimation {0}.", vocabulary);
    AppendKeyName(text, key);
    Log(text);
}

}  // namespace Kavu::Brask::Core::Animations
