#pragma once

#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "core/utils/logs/KavuException.h"
#include "core/utils/types/StringToTypeConverter.h"
#include "platform/text/Enum.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::Animations {

// A state's set is named at the start of the state's name: the longest beginning that holds no "GoTo" and ends in
// "Set" ("ChasmSetGoToRunSet" is in ChasmSet, "RoadSignSetGoRunSet" is a set of its own).
class AnimatorSetNameParser {
public:
    static constexpr std::string_view Pattern = "^((?!GoTo).)*Set";

    // Built once, at the first use, and shared by every character.
    static const std::regex& SetNameRegex();

    template <Platform::Text::ListedEnum TAnimatorSet>
    static TAnimatorSet GetSet(TAnimatorSet state) {
        const auto name = Platform::Text::EnumName(state);
        const auto setName = TryMatchSetName(name);
        if (!setName) {
            throw Utils::Logs::KavuException("Bad state name")
                .SetData("state", name)
                .SetData("TAnimatorSet", Platform::Text::TypeName<TAnimatorSet>());
        }
        return Utils::Types::StringToTypeConverter::ToEnum<TAnimatorSet>(*setName);
    }

private:
    static std::optional<std::string> TryMatchSetName(const std::string& name);
};

}  // namespace Kavu::Brask::Core::Animations
